import { SegmentedChoice } from '../../../../shell/ui/SegmentedChoice';
import { threadSeriesOptions, type ThreadSeries } from '../selectedThread';

const seriesChoices = threadSeriesOptions.map((option) => ({ value: option.series, label: option.label }));

export function SeriesButtons({
  series,
  onChange,
}: {
  series: ThreadSeries;
  onChange: (series: ThreadSeries) => void;
}) {
  return (
    <SegmentedChoice
      label="Diş Standart Serisi"
      layout="columns"
      columns={3}
      options={seriesChoices}
      value={series}
      onChange={onChange}
    />
  );
}
