// Icons of results, states and notices.
import { IconBase, type IconProps } from './IconBase';

export function TrendingUpIcon({ className }: IconProps) {
  return (
    <IconBase className={className} defaultSize={14} strokeWidth={2.5}>
      <path d="m3 17 6-6 4 4 8-8" />
      <path d="M15 7h6v6" />
    </IconBase>
  );
}

export function ArrowRightIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <path d="M5 12h14" />
      <path d="m13 6 6 6-6 6" />
    </IconBase>
  );
}

export function ShieldIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <path d="M12 2.5 4.5 5.5v6c0 4.6 3.2 8.3 7.5 10 4.3-1.7 7.5-5.4 7.5-10v-6z" />
    </IconBase>
  );
}

export function CrosshairIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <circle cx="12" cy="12" r="9" />
      <path d="M12 3v4M12 17v4M3 12h4M17 12h4" />
    </IconBase>
  );
}

export function CheckIcon({ className }: IconProps) {
  return (
    <IconBase className={className} strokeWidth={2.5}>
      <path d="M20 6 9 17l-5-5" />
    </IconBase>
  );
}

export function CloseIcon({ className }: IconProps) {
  return (
    <IconBase className={className} strokeWidth={2.5}>
      <path d="M18 6 6 18M6 6l12 12" />
    </IconBase>
  );
}

export function AlertCircleIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <circle cx="12" cy="12" r="9" />
      <path d="M12 7.5v5" />
      <path d="M12 16.5h.01" />
    </IconBase>
  );
}

export function InfoIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <circle cx="12" cy="12" r="9" />
      <path d="M12 11v5.5" />
      <path d="M12 7.5h.01" />
    </IconBase>
  );
}

export function ZapIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <path d="M13 2 3.5 13.5H12L11 22l9.5-11.5H12z" />
    </IconBase>
  );
}
