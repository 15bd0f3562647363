// Icons of the sidebar entries and the home cards.
import { IconBase, type IconProps } from './IconBase';

export function HomeIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <path d="M3 10.5 12 3l9 7.5" />
      <path d="M5 9v11a1 1 0 0 0 1 1h12a1 1 0 0 0 1-1V9" />
      <path d="M10 21v-6h4v6" />
    </IconBase>
  );
}

export function BarChartIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <path d="M3 21h18" />
      <rect x="4.5" y="12" width="3.5" height="6" rx="0.5" />
      <rect x="10.25" y="4" width="3.5" height="14" rx="0.5" />
      <rect x="16" y="8.5" width="3.5" height="9.5" rx="0.5" />
    </IconBase>
  );
}

export function RulerIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <g transform="rotate(-45 12 12)">
        <rect x="2" y="8" width="20" height="8" rx="1.5" />
        <path d="M7 8v3M12 8v4.5M17 8v3" />
      </g>
    </IconBase>
  );
}

export function LayersIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <path d="M12 2.5 2 7.5l10 5 10-5z" />
      <path d="m2 12 10 5 10-5" />
      <path d="m2 16.5 10 5 10-5" />
    </IconBase>
  );
}

export function CogIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <circle cx="12" cy="12" r="6" />
      <circle cx="12" cy="12" r="2" />
      <path d="M18 12h3.5M16.24 16.24l2.48 2.48M12 18v3.5M7.76 16.24l-2.48 2.48M6 12H2.5M7.76 7.76 5.28 5.28M12 6V2.5M16.24 7.76l2.48-2.48" />
    </IconBase>
  );
}

export function TerminalIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <path d="m4 6.5 6 5.5-6 5.5" />
      <path d="M12.5 18H20" />
    </IconBase>
  );
}

export function LightningIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <path d="M15 2.5 7.5 12.5h8L9 21.5" />
      <path d="m9 21.5 1-4.5M9 21.5l4-2.2" />
    </IconBase>
  );
}

export function WalletIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <path d="M17 6.5V4.2a1 1 0 0 0-1.3-.95L4.5 6.5" />
      <rect x="3" y="6.5" width="18" height="14" rx="2" />
      <path d="M21 11h-4a2 2 0 0 0 0 4h4" />
    </IconBase>
  );
}

export function FileCheckIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <path d="M14 2.5H6.5a2 2 0 0 0-2 2v15a2 2 0 0 0 2 2h11a2 2 0 0 0 2-2V8z" />
      <path d="M14 2.5V8h5.5" />
      <path d="m9 15 2 2 4-4" />
    </IconBase>
  );
}

export function FolderIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <path d="M3 6.5A1.5 1.5 0 0 1 4.5 5H9l2 2.5h8.5A1.5 1.5 0 0 1 21 9v9.5a1.5 1.5 0 0 1-1.5 1.5h-15A1.5 1.5 0 0 1 3 18.5z" />
    </IconBase>
  );
}

export function MessageIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <path d="M5 4h14a2 2 0 0 1 2 2v9a2 2 0 0 1-2 2h-7l-5 4v-4H5a2 2 0 0 1-2-2V6a2 2 0 0 1 2-2z" />
    </IconBase>
  );
}
