import { useState } from 'react';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { ThreadResultPanel } from './results/ThreadResultPanel';
import { ThreadSelectionPanel } from './selection/ThreadSelectionPanel';
import { synchronousFeed, tappingHandOver, tappingSpeedRpm } from './tapping';
import { selectedThread, seriesOption, type ThreadSeries } from './selectedThread';

/** The thread and tap module: tap drill, pitch, depth and synchronous feed of a thread size. */
export function ThreadTableView() {
  const [series, setSeries] = useState<ThreadSeries>('coarse');
  const [designation, setDesignation] = useState('M8');
  const [speedText, setSpeedText] = useState('400');
  const setMachiningParameters = useAppStore((state) => state.setMachiningParameters);
  const setActiveTab = useAppStore((state) => state.setActiveTab);

  const thread = selectedThread(series, designation);
  const speedRpm = tappingSpeedRpm(speedText, thread);

  const chooseSeries = (next: ThreadSeries) => {
    setSeries(next);
    setDesignation(seriesOption(next).startSize);
  };

  const sendThreadToMachining = () => {
    setMachiningParameters(tappingHandOver(thread, speedRpm));
    toast.success(`${thread.designation} parametreleri Kesme sekmesine aktarıldı!`);
    setActiveTab('MACHINING');
  };

  return (
    <div className="h-full w-full flex gap-4 p-4 overflow-hidden">
      <ThreadSelectionPanel
        series={series}
        designation={designation}
        speedText={speedText}
        onSeries={chooseSeries}
        onDesignation={setDesignation}
        onSpeed={setSpeedText}
        onSend={sendThreadToMachining}
      />
      <ThreadResultPanel series={series} thread={thread} speedRpm={speedRpm} feed={synchronousFeed(speedRpm, thread)} />
    </div>
  );
}
