import { memo, useCallback, useMemo, useRef } from 'react';
import { toast } from '../../../shell/toast';
import { useModalPresence } from '../../../shell/ui/modalPresence';
import { useFocusTrap } from '../../../shell/ui/useFocusTrap';
import { CaliperEntry } from './CaliperEntry';
import { CaliperFooter } from './CaliperFooter';
import { CaliperHeader } from './CaliperHeader';
import { CaliperInfoBox } from './CaliperInfoBox';
import { DeskCounters } from './DeskCounters';
import { displayFigures, listFigures } from './deskFigures';
import { InstrumentFace } from './InstrumentFace';
import { ReadingList } from './ReadingList';
import { SimulatorButtons } from './SimulatorButtons';
import { useCaliperDesk } from './useCaliperDesk';

export interface CaliperDeskProps {
  isOpen: boolean;
  onClose: () => void;
  /** mm */
  nominal: number;
  usl: number;
  lsl: number;
  partName: string;
  onApplyMeasurements: (values: number[]) => void;
  initialMeasurements?: number[];
}

const noMeasurements: number[] = [];

/**
 * The live inspection desk. It stays mounted while the SPC view exists and is only hidden when
 * closed, so its list, entry text, sound switch and a running series outlive the dialog. While
 * open it holds the keyboard; it opens with the focus in its entry box, where a caliper types.
 */
export const CaliperDesk = memo(function CaliperDesk(props: CaliperDeskProps) {
  const { isOpen, onClose, nominal, usl, lsl, partName, onApplyMeasurements } = props;
  const initialMeasurements = props.initialMeasurements ?? noMeasurements;
  const entry = useRef<HTMLInputElement>(null);
  const limits = useMemo(() => ({ nominal, usl, lsl }), [nominal, usl, lsl]);
  useModalPresence(isOpen);
  const dialogRef = useFocusTrap<HTMLDivElement>(isOpen, entry);
  const desk = useCaliperDesk({ isOpen, limits, initialMeasurements });
  const display = displayFigures(desk.current, limits);
  const figures = useMemo(() => listFigures(desk.readings, nominal), [desk.readings, nominal]);

  const transfer = useCallback(() => {
    if (desk.readings.length < 2) return;
    onApplyMeasurements(desk.readings.map((reading) => reading.value));
    toast.success(`${desk.readings.length} adet ölçüm SPC analizine aktarıldı!`);
    onClose();
  }, [desk.readings, onApplyMeasurements, onClose]);

  return (
    <div
      className={`fixed inset-0 z-50 bg-black/75 backdrop-blur-[4px] p-4 items-center justify-center ${isOpen ? 'flex' : 'hidden'}`}
    >
      <div
        ref={dialogRef}
        role="dialog"
        aria-modal="true"
        aria-labelledby="caliper-desk-title"
        tabIndex={-1}
        className="outline-none w-full max-w-4xl max-h-[92vh] flex flex-col bg-bg-card border border-border-card rounded-3xl shadow-2xl overflow-hidden"
      >
        <CaliperHeader
          partName={partName}
          limits={limits}
          soundOn={desk.soundOn}
          onToggleSound={desk.toggleSound}
          onClose={onClose}
        />
        <div className="flex-1 overflow-y-auto p-6 space-y-5">
          <CaliperInfoBox />
          <div className="grid grid-cols-12 gap-5">
            <InstrumentFace currentMm={desk.current} figures={display} limits={limits} />
            <div className="col-span-5 flex flex-col justify-between gap-4 bg-bg-entry border border-border-card rounded-3xl p-5">
              <CaliperEntry ref={entry} onReading={desk.addReading} />
              <SimulatorButtons
                seriesRunning={desk.seriesRunning}
                onSimulate={desk.simulate}
                onSeries={desk.runSeries}
              />
              <DeskCounters figures={figures} />
            </div>
          </div>
          <ReadingList
            readings={desk.readings}
            figures={figures}
            onDelete={desk.deleteReading}
            onClear={desk.clearReadings}
          />
        </div>
        <CaliperFooter figures={figures} onCancel={onClose} onTransfer={transfer} />
      </div>
    </div>
  );
});
