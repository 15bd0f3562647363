import { useRef } from 'react';
import { HomeIcon } from '../icons';
import { useAppStore } from '../store';
import { DeveloperContact } from './DeveloperContact';
import { FeedbackButton } from './FeedbackButton';
import { homeLabel, sidebarGroups } from './moduleRegistry';
import { SidebarGroup } from './SidebarGroup';
import { SidebarNavButton } from './SidebarNavButton';
import { useActiveEntryInView } from './useActiveEntryInView';

export function Sidebar() {
  const activeTab = useAppStore((s) => s.activeTab);
  const expanded = useAppStore((s) => s.sidebarExpanded);
  const setActiveTab = useAppStore((s) => s.setActiveTab);
  const entries = useRef<HTMLDivElement>(null);
  useActiveEntryInView(entries, activeTab);
  // 288 px / 16 px padding expanded, 80 px / 10 px collapsed; the ease-in-out curve is (0.4, 0, 0.2, 1).
  const frame = expanded ? 'w-72 p-4' : 'w-20 p-2.5';
  return (
    <nav
      aria-label="Modüller"
      className={`flex h-full shrink-0 flex-col justify-between border-r border-border-card bg-bg-sidebar transition-all duration-300 ease-in-out ${frame}`}
    >
      <div ref={entries} className="flex-1 overflow-y-auto overflow-x-hidden pb-3 pt-2">
        <div className="mb-4">
          <SidebarNavButton
            label={homeLabel}
            icon={HomeIcon}
            prominent
            active={activeTab === 'HOME'}
            expanded={expanded}
            onClick={() => setActiveTab('HOME')}
          />
        </div>
        <div className="flex flex-col gap-5">
          {sidebarGroups.map((group) => (
            <SidebarGroup
              key={group.category}
              heading={group.heading}
              category={group.category}
              activeTab={activeTab}
              expanded={expanded}
              onSelect={setActiveTab}
            />
          ))}
        </div>
      </div>
      <div className="flex flex-col gap-2.5 border-t border-border-card pt-3">
        <FeedbackButton
          active={activeTab === 'FEEDBACK'}
          expanded={expanded}
          onClick={() => setActiveTab('FEEDBACK')}
        />
        <DeveloperContact expanded={expanded} />
      </div>
    </nav>
  );
}
