import type { Config } from 'tailwindcss';

// Theme-bound colours are plain var() references: Tailwind cannot add an opacity to them, which keeps
// every token at full strength. Each token is offered only to the properties that use it, so no other
// theme-bound class exists; Tailwind's own palette stays and gives the fixed colours in hex.
const tokens = (...names: string[]) => Object.fromEntries(names.map((name) => [name, `var(--${name})`]));

export default {
  content: ['./web/**/*.{html,ts,tsx}'],
  theme: {
    // Divide lines would otherwise take every border colour, tokens included.
    divideColor: ({ theme }) => theme('colors'),
    extend: {
      backgroundColor: tokens(
        'bg-app',
        'bg-sidebar',
        'bg-card',
        'bg-entry',
        'border-card',
        'accent',
        'accent-hover',
        'accent-cyan',
        'accent-green',
        'accent-red',
        'accent-yellow',
      ),
      textColor: tokens(
        'text-primary',
        'text-secondary',
        'accent',
        'accent-cyan',
        'accent-green',
        'accent-red',
        'accent-yellow',
      ),
      borderColor: { DEFAULT: 'var(--border-card)', ...tokens('border-card', 'accent', 'accent-green', 'accent-red') },
      gradientColorStops: tokens('accent'),
      ringColor: tokens('accent'),
      accentColor: tokens('accent'),
      // The one resting shadow of every card, without blur: WebKit blurs a shadow again on every
      // repaint inside its box.
      boxShadow: { hairline: '0 1px 0 0 rgb(0 0 0 / 0.05)' },
      // A new KPI value fades in from 30 % and rises 4 px into place. Its text colour's alpha and a
      // relative offset are painted with the card: an opacity or transform animation would put
      // every entering value on a composited layer of its own, which WebKitGTK's CPU painting
      // composites in software, frames late on a busy machine. `--value-color` is the value's
      // colour (set by the card); the offset moves only the value, never the row around it.
      keyframes: {
        'value-enter': {
          from: { color: 'color-mix(in srgb, var(--value-color) 30%, transparent)', top: '4px' },
          to: { color: 'var(--value-color)', top: '0px' },
        },
        // A view switch: the old view leaves upwards, then the new one rises into place.
        'view-exit': { to: { opacity: '0', transform: 'translateY(-6px)' } },
        'view-enter': { from: { opacity: '0', transform: 'translateY(6px)' } },
        'dialog-enter': { from: { opacity: '0', transform: 'scale(0.95)' } },
        'popover-enter': { from: { opacity: '0', transform: 'translateY(-6px) scale(0.95)' } },
        'popover-exit': { to: { opacity: '0', transform: 'translateY(-6px) scale(0.95)' } },
      },
      animation: {
        'value-enter': 'value-enter 0.25s cubic-bezier(0, 0, 0.58, 1)',
        'view-exit': 'view-exit 0.18s cubic-bezier(0, 0, 0.58, 1) forwards',
        'view-enter': 'view-enter 0.18s cubic-bezier(0, 0, 0.58, 1)',
        'dialog-enter': 'dialog-enter 0.2s ease-out',
        'popover-enter': 'popover-enter 0.15s ease-out',
        'popover-exit': 'popover-exit 0.15s ease-out forwards',
      },
      fontFamily: {
        sans: ['"Segoe UI"', 'Inter', 'system-ui', 'sans-serif'],
        mono: ['"Cascadia Code"', 'Consolas', 'monospace'],
      },
    },
  },
  plugins: [],
} satisfies Config;
