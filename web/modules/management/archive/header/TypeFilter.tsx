import { BarChartIcon, WalletIcon } from '../../../../shell/icons';
import { SegmentedChoice, type SegmentedOption } from '../../../../shell/ui/SegmentedChoice';
import type { ArchiveTypeFilter } from '../archiveSearch';

interface Props {
  filter: ArchiveTypeFilter;
  recordCount: number;
  onChange: (filter: ArchiveTypeFilter) => void;
}

/** Segmented control; only "Tümü" carries a count, that of the whole archive. */
export function TypeFilter({ filter, recordCount, onChange }: Props) {
  const choices: SegmentedOption<ArchiveTypeFilter>[] = [
    { value: 'ALL', label: `Tümü (${recordCount})` },
    {
      value: 'SPC',
      label: (
        <>
          <BarChartIcon className="w-3.5 h-3.5" />
          SPC Kalite
        </>
      ),
    },
    {
      value: 'COST',
      label: (
        <>
          <WalletIcon className="w-3.5 h-3.5" />
          Maliyet &amp; Teklif
        </>
      ),
    },
  ];
  return (
    <div className="ml-4">
      <SegmentedChoice label="Kayıt türü" hideLabel options={choices} value={filter} onChange={onChange} />
    </div>
  );
}
