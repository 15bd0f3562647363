import type { ModuleKey } from '../store';
import { moduleRegistry, type ModuleCategory } from './moduleRegistry';
import { SidebarNavButton } from './SidebarNavButton';

interface SidebarGroupProps {
  heading: string;
  category: ModuleCategory;
  activeTab: string;
  expanded: boolean;
  onSelect: (key: ModuleKey) => void;
}

export function SidebarGroup({ heading, category, activeTab, expanded, onSelect }: SidebarGroupProps) {
  return (
    <div>
      {expanded && (
        // Upper-cased in code: CSS text-transform with Turkish rules is not reliable in every web view.
        <h2 className="mb-2 truncate px-[14px] text-[11px] font-bold tracking-[0.05em]">
          {heading.toLocaleUpperCase('tr-TR')}
        </h2>
      )}
      <div className="flex flex-col gap-1.5">
        {moduleRegistry
          .filter((entry) => entry.category === category)
          .map((entry) => (
            <SidebarNavButton
              key={entry.key}
              label={entry.label}
              icon={entry.icon}
              active={entry.key === activeTab}
              expanded={expanded}
              onClick={() => onSelect(entry.key)}
            />
          ))}
      </div>
    </div>
  );
}
