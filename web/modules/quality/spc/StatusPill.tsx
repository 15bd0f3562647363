import type { CapabilityResult } from '../../../engine';
import { statusPillText } from './capabilityCards';

/** The capability status, green from a Cpk of 1.33 up. */
export function StatusPill({ capability }: { capability: CapabilityResult }) {
  return (
    <span
      className={`shrink-0 rounded-full px-3 py-1 text-xs font-bold border border-border-card ${
        capability.cpk >= 1.33 ? 'text-accent-green' : 'text-accent-red'
      }`}
    >
      {statusPillText(capability.statusText)}
    </span>
  );
}
