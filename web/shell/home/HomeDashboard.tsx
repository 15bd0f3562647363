import { useEffect, useState } from 'react';
import { loadArchive } from '../persistence/archive';
import { useAppStore } from '../store';
import { LargeModuleCard } from './cards/LargeModuleCard';
import { largeCards } from './cards/largeCards';
import { SmallModuleCard } from './cards/SmallModuleCard';
import { smallCards } from './cards/smallCards';
import { OperatorChip } from './profile/OperatorChip';
import { OperatorProfileModal } from './profile/OperatorProfileModal';
import { useOperatorProfile } from './profile/useOperatorProfile';

/** The start view: operator chip, the four main modules, the five complementary ones. */
export function HomeDashboard() {
  const setActiveTab = useAppStore((s) => s.setActiveTab);
  const profile = useOperatorProfile();
  const [archiveCount, setArchiveCount] = useState(0);

  // Read once per visit; records saved or deleted elsewhere show on the next visit.
  useEffect(() => setArchiveCount(loadArchive().length), []);

  return (
    <div className="h-full overflow-y-auto bg-bg-app font-sans text-text-primary select-none">
      <div className="mx-auto flex max-w-[1400px] flex-col gap-6 p-5 sm:p-6">
        <div className="flex justify-end border-b pb-3">
          <OperatorChip
            operator={profile.metadata.operator}
            shift={profile.metadata.shift}
            onOpen={profile.openDialog}
          />
        </div>
        <div className="grid grid-cols-1 gap-5 md:grid-cols-2">
          {largeCards.map((card) => (
            <LargeModuleCard key={card.target} card={card} onOpen={() => setActiveTab(card.target)} />
          ))}
        </div>
        <section className="pt-2" aria-labelledby="complementary-modules">
          <div className="mb-3 flex items-center justify-between px-1">
            <h2
              id="complementary-modules"
              className="font-mono text-xs font-bold uppercase tracking-wider text-text-secondary"
            >
              Tamamlayıcı Modüller
            </h2>
            <span className="font-mono text-[11px] text-text-secondary">5 Hızlı Araç</span>
          </div>
          <div className="grid grid-cols-2 gap-3 sm:grid-cols-3 lg:grid-cols-5">
            {smallCards.map((card) => (
              <SmallModuleCard
                key={card.target}
                card={card}
                archiveCount={archiveCount}
                onOpen={() => setActiveTab(card.target)}
              />
            ))}
          </div>
        </section>
      </div>
      {profile.open && (
        <OperatorProfileModal
          form={profile.form}
          onChange={profile.setForm}
          onSave={profile.saveOperatorProfile}
          onClose={profile.closeDialog}
        />
      )}
    </div>
  );
}
