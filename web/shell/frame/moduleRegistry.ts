import type { ComponentType } from 'react';
import {
  BarChartIcon,
  CogIcon,
  FileCheckIcon,
  FolderIcon,
  LayersIcon,
  LightningIcon,
  RulerIcon,
  TerminalIcon,
  WalletIcon,
  type IconProps,
} from '../icons';
import type { ModuleKey } from '../store';

export type ModuleCategory = 'quality' | 'machining' | 'management';

export interface ModuleEntry {
  key: ModuleKey;
  label: string;
  icon: ComponentType<IconProps>;
  category: ModuleCategory;
}

/** The nine modules of the sidebar, in sidebar order. */
export const moduleRegistry: readonly ModuleEntry[] = [
  { key: 'SPC', label: 'SPC Kalite Analizi', icon: BarChartIcon, category: 'quality' },
  { key: 'LIMITS', label: 'ISO 286 Tolerans & Geçme', icon: RulerIcon, category: 'quality' },
  { key: 'SURFACE', label: 'Yüzey Pürüzlülüğü (Ra)', icon: LayersIcon, category: 'quality' },
  { key: 'MACHINING', label: 'CNC Kesme & Güç', icon: CogIcon, category: 'machining' },
  { key: 'GCODE', label: 'CNC G-Kod & Strok', icon: TerminalIcon, category: 'machining' },
  { key: 'THREAD', label: 'Diş & Kılavuz Tablosu', icon: LightningIcon, category: 'machining' },
  { key: 'COST', label: 'Parça Maliyeti & Teklif', icon: WalletIcon, category: 'management' },
  { key: 'REPORTS', label: 'Kalite Raporu & FAI', icon: FileCheckIcon, category: 'management' },
  { key: 'ARCHIVE', label: 'Proje & Ölçüm Arşivi', icon: FolderIcon, category: 'management' },
];

/** Group headings in sidebar order. */
export const sidebarGroups: readonly { category: ModuleCategory; heading: string }[] = [
  { category: 'quality', heading: 'Kalite & Tolerans' },
  { category: 'machining', heading: 'İmalat & Tezgâh' },
  { category: 'management', heading: 'Yönetim & Rapor' },
];

/** Labels of the two fixed sidebar entries outside the registry. */
export const homeLabel = 'Ana Sayfa';
export const feedbackLabel = 'Geri Bildirim & İstek';
