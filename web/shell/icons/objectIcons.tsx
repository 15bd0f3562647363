// Icons of things: energy, time, stock, theme, sound.
import { IconBase, type IconProps } from './IconBase';

export function LeafIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <path d="M5 19C5 10 11 4 20 4c0 9-6 15-15 15z" />
      <path d="M5 19 14 10" />
      <path d="M3 21l2-2" />
    </IconBase>
  );
}

export function ClockIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <circle cx="12" cy="12" r="9" />
      <path d="M12 7v5l3.5 2" />
    </IconBase>
  );
}

export function BoxIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <path d="M12 2.5 3.5 7v10l8.5 4.5 8.5-4.5V7z" />
      <path d="M3.5 7 12 11.5 20.5 7" />
      <path d="M12 11.5v10" />
    </IconBase>
  );
}

export function PaletteIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <path d="M12 3a9 9 0 0 0 0 18c1 0 1.8-.8 1.8-1.8 0-.47-.18-.9-.47-1.22a1.8 1.8 0 0 1 1.35-3H17a4 4 0 0 0 4-4c0-4.4-4-8-9-8z" />
      <g fill="currentColor" stroke="none">
        <circle cx="7.5" cy="11.5" r="1.5" />
        <circle cx="9.5" cy="7" r="1.5" />
        <circle cx="14.5" cy="7" r="1.5" />
        <circle cx="17.5" cy="11" r="1.5" />
      </g>
    </IconBase>
  );
}

export function VolumeOnIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <path d="M11 5 6 9H3v6h3l5 4z" />
      <path d="M15.5 8.5a5 5 0 0 1 0 7" />
      <path d="M18.5 5.5a9.2 9.2 0 0 1 0 13" />
    </IconBase>
  );
}

export function VolumeOffIcon({ className }: IconProps) {
  return (
    <IconBase className={className}>
      <path d="M11 5 6 9H3v6h3l5 4z" />
      <path d="m16 9 6 6M22 9l-6 6" />
    </IconBase>
  );
}
