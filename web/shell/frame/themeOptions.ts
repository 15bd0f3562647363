import type { ThemeId } from '../theme/themeId';

export interface ThemeOption {
  id: ThemeId;
  label: string;
  /** Fixed colours of the dot, the same in every theme. */
  swatch: { fill: string; border: string };
}

export const themeOptions: readonly ThemeOption[] = [
  { id: 'theme-light', label: 'Açık', swatch: { fill: '#f1f5f9', border: '#94a3b8' } },
  { id: 'theme-navy', label: 'Lacivert', swatch: { fill: '#0a0f1e', border: '#38bdf8' } },
  { id: 'theme-black', label: 'Siyah', swatch: { fill: '#000000', border: '#52525b' } },
];
