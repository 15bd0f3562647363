// The five complementary-module cards; the archive card's tag carries the live record count.
import type { ComponentType } from 'react';
import { FileCheckIcon, FolderIcon, LayersIcon, LightningIcon, RulerIcon, type IconProps } from '../../icons';
import type { ModuleKey } from '../../store';

export interface SmallCard {
  target: ModuleKey;
  icon: ComponentType<IconProps>;
  tag: (archiveCount: number) => string;
  title: string;
  tint: string;
  colour: string;
  /** Written out whole so that the style build finds them. */
  hoverClasses: string;
  hoverTitleClass: string;
}

export const smallCards: SmallCard[] = [
  {
    target: 'LIMITS',
    icon: RulerIcon,
    tag: () => 'H7 / g6',
    title: 'ISO 286 Tolerans',
    tint: '#6366f11a',
    colour: '#818cf8',
    hoverClasses: 'hover:border-[#6366f166]',
    hoverTitleClass: 'group-hover:text-[#818cf8]',
  },
  {
    target: 'SURFACE',
    icon: LayersIcon,
    tag: () => 'Ra / Rz',
    title: 'Yüzey Pürüzlülüğü',
    tint: '#0ea5e91a',
    colour: '#38bdf8',
    hoverClasses: 'hover:border-[#0ea5e966]',
    hoverTitleClass: 'group-hover:text-[#38bdf8]',
  },
  {
    target: 'THREAD',
    icon: LightningIcon,
    tag: () => 'M3 — M36',
    title: 'Vida & Diş Tablosu',
    tint: '#8b5cf61a',
    colour: '#a78bfa',
    hoverClasses: 'hover:border-[#8b5cf666]',
    hoverTitleClass: 'group-hover:text-[#a78bfa]',
  },
  {
    target: 'REPORTS',
    icon: FileCheckIcon,
    tag: () => 'PDF Kaşe',
    title: 'FAI Numune Raporu',
    tint: '#10b9811a',
    colour: '#34d399',
    hoverClasses: 'hover:border-[#10b98166]',
    hoverTitleClass: 'group-hover:text-[#34d399]',
  },
  {
    target: 'ARCHIVE',
    icon: FolderIcon,
    tag: (archiveCount) => `${archiveCount} Proje`,
    title: 'Proje Arşivi',
    tint: '#f973161a',
    colour: '#fb923c',
    hoverClasses: 'hover:border-[#f9731666]',
    hoverTitleClass: 'group-hover:text-[#fb923c]',
  },
];
