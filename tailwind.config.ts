import type { Config } from 'tailwindcss';

// Theme-bound colours are plain var() references: Tailwind cannot add an opacity to them, which keeps
// every token at full strength. Tailwind's own palette stays and gives the fixed colours in hex.
const token = (name: string) => `var(--${name})`;

export default {
  content: ['./web/**/*.{html,ts,tsx}'],
  theme: {
    extend: {
      colors: {
        'bg-app': token('bg-app'),
        'bg-sidebar': token('bg-sidebar'),
        'bg-card': token('bg-card'),
        'bg-entry': token('bg-entry'),
        'border-card': token('border-card'),
        accent: {
          DEFAULT: token('accent'),
          hover: token('accent-hover'),
          cyan: token('accent-cyan'),
          green: token('accent-green'),
          red: token('accent-red'),
          yellow: token('accent-yellow'),
        },
        'text-primary': token('text-primary'),
        'text-secondary': token('text-secondary'),
      },
      borderColor: { DEFAULT: token('border-card') },
      fontFamily: {
        sans: ['"Segoe UI"', 'Inter', 'system-ui', 'sans-serif'],
        mono: ['"Cascadia Code"', 'Consolas', 'monospace'],
      },
    },
  },
  plugins: [],
} satisfies Config;
