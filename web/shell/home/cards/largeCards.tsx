// The four main-module cards. Every figure on them is a fixed text of the dashboard, not data.
// Colour classes are written out whole so that the style build finds them.
import type { ComponentType, ReactNode } from 'react';
import { BarChartIcon, CogIcon, TerminalIcon, WalletIcon, type IconProps } from '../../icons';
import type { ModuleKey } from '../../store';
import { CapabilityBars } from './illustrations/CapabilityBars';
import { CostBreakdownBar } from './illustrations/CostBreakdownBar';
import { SpindleLoadBar } from './illustrations/SpindleLoadBar';
import { ToolpathSketch } from './illustrations/ToolpathSketch';

export interface LargeCard {
  target: ModuleKey;
  icon: ComponentType<IconProps>;
  title: string;
  pill: string;
  value: string;
  unit: string;
  /** Extra item at the right end of the value row. */
  valueExtra?: ReactNode;
  caption: string;
  action: string;
  illustration: ReactNode;
  glowColor: string;
  borderClasses: string;
  iconTint: string;
  iconGlow: string;
  iconColour: string;
  actionColour: string;
  hoverTextClasses: string;
  pillTint: string;
  pillColour: string;
}

export const largeCards: LargeCard[] = [
  {
    target: 'SPC',
    icon: BarChartIcon,
    title: 'SPC & Kalite',
    pill: 'Altı Sigma',
    value: '1.48',
    unit: 'Cpk',
    caption: 'Canlı Kumpas & SPC',
    action: 'İncele',
    illustration: <CapabilityBars />,
    glowColor: 'rgba(34, 197, 94, 0.18)',
    borderClasses: 'border-border-card hover:border-[#10b98180]',
    iconTint: '#10b9811a',
    iconGlow: 'rgba(34,197,94,0.15)',
    iconColour: '#34d399',
    actionColour: '#34d399',
    hoverTextClasses: 'group-hover:text-[#34d399]',
    pillTint: '#10b98126',
    pillColour: '#34d399',
  },
  {
    target: 'MACHINING',
    icon: CogIcon,
    title: 'Kesme & Güç',
    pill: '%72 Yük',
    value: '7.2',
    unit: 'kW',
    valueExtra: <span className="ml-auto font-mono text-xs font-bold text-[#fbbf24]">24.2 Nm Tork</span>,
    caption: 'Kuvvet & Devir Hesabı',
    action: 'Hesapla',
    illustration: <SpindleLoadBar />,
    glowColor: 'rgba(245, 158, 11, 0.18)',
    borderClasses: 'border-border-card hover:border-[#f59e0b80]',
    iconTint: '#f59e0b1a',
    iconGlow: 'rgba(245,158,11,0.15)',
    iconColour: '#fbbf24',
    actionColour: '#fbbf24',
    hoverTextClasses: 'group-hover:text-[#fbbf24]',
    pillTint: '#f59e0b26',
    pillColour: '#fbbf24',
  },
  {
    target: 'GCODE',
    icon: TerminalIcon,
    title: 'G-Kod & 3D Takım Yolu',
    pill: '0 Hata',
    value: '12.4',
    unit: 'dakika',
    caption: '3D Simülasyon & Strok',
    action: 'Simüle Et',
    illustration: <ToolpathSketch />,
    glowColor: 'rgba(255, 87, 34, 0.18)',
    borderClasses: 'border-border-card hover:border-[#ff572280]',
    iconTint: '#ff57221a',
    iconGlow: 'rgba(255,87,34,0.15)',
    iconColour: '#ff5722',
    actionColour: '#ff8a50',
    hoverTextClasses: 'group-hover:text-[#ff8a50]',
    pillTint: '#10b98126',
    pillColour: '#34d399',
  },
  {
    target: 'COST',
    icon: WalletIcon,
    title: 'Maliyet & Teklif',
    pill: '%30 Kâr',
    value: '₺1,250',
    unit: '/ adet',
    caption: 'Birim Fiyat & Teklif PDF',
    action: 'Teklif Aç',
    illustration: <CostBreakdownBar />,
    glowColor: 'rgba(6, 182, 212, 0.18)',
    borderClasses: 'border-border-card hover:border-[#06b6d480]',
    iconTint: '#06b6d41a',
    iconGlow: 'rgba(6,182,212,0.15)',
    iconColour: '#22d3ee',
    actionColour: '#22d3ee',
    hoverTextClasses: 'group-hover:text-[#22d3ee]',
    pillTint: '#06b6d426',
    pillColour: '#22d3ee',
  },
];
