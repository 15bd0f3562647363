import type { Config } from 'tailwindcss';

export default {
  content: ['./web/**/*.{html,ts,tsx}'],
  theme: { extend: {} },
  plugins: [],
} satisfies Config;
