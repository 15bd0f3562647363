import type { ReactNode } from 'react';

export const profileControlClasses =
  'w-full rounded-xl border border-border-card bg-bg-entry px-[14px] py-2 text-text-primary outline-none focus:border-accent';

/** A label above its control. */
export function ProfileField({ id, label, children }: { id: string; label: string; children: ReactNode }) {
  return (
    <div className="flex flex-col gap-1">
      <label htmlFor={id} className="font-medium text-text-secondary">
        {label}
      </label>
      {children}
    </div>
  );
}
