import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { ThreadResultPanel } from './results/ThreadResultPanel';
import { ThreadSelectionPanel } from './selection/ThreadSelectionPanel';
import { seriesOption, type ThreadSeries } from './selectedThread';
import { useThreadSelection } from './useThreadSelection';

/** The thread and tap module: tap drill, pitch, depth and synchronous feed of a thread size. */
export function ThreadTableView() {
  const { inputs, thread, tapping, refusal, update } = useThreadSelection();
  const setMachiningParameters = useAppStore((state) => state.setMachiningParameters);
  const setActiveTab = useAppStore((state) => state.setActiveTab);

  const chooseSeries = (series: ThreadSeries) => update({ series, designation: seriesOption(series).startSize });

  const sendThreadToMachining = () => {
    // A refused speed hands nothing on: the figures on show are an earlier speed's.
    if (refusal) {
      toast.error(refusal);
      return;
    }
    setMachiningParameters(tapping.handOver);
    toast.success(`${thread.designation} parametreleri Kesme sekmesine aktarıldı!`);
    setActiveTab('MACHINING');
  };

  return (
    <div className="h-full w-full flex gap-4 p-4 overflow-hidden">
      <ThreadSelectionPanel
        series={inputs.series}
        designation={inputs.designation}
        speedText={inputs.speedText}
        onSeries={chooseSeries}
        onDesignation={(designation) => update({ designation })}
        onSpeed={(speedText) => update({ speedText })}
        onSend={sendThreadToMachining}
      />
      <ThreadResultPanel series={inputs.series} thread={thread} tapping={tapping} refusal={refusal} />
    </div>
  );
}
