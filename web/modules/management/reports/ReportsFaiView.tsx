import { useAppStore } from '../../../shell/store';
import { FaiChecklistPanel } from './checklist/FaiChecklistPanel';
import { ReportHeaderPanel } from './header/ReportHeaderPanel';
import { useReportsFai } from './useReportsFai';

/** The report header every document carries, and the first-article checklist with its protocol. */
export function ReportsFaiView() {
  const setActiveTab = useAppStore((state) => state.setActiveTab);
  const { header, updateHeader, checklist, toggleFaiItem, setAllDone, saveAndDownload, saving, downloadOnly } =
    useReportsFai();
  return (
    <div className="h-full w-full flex gap-4 p-4 overflow-hidden">
      <ReportHeaderPanel
        header={header}
        onChange={updateHeader}
        onSaveAndDownload={saveAndDownload}
        saving={saving}
        onBackToSpc={() => setActiveTab('SPC')}
      />
      <FaiChecklistPanel
        header={header}
        checklist={checklist}
        onToggle={toggleFaiItem}
        onSetAll={setAllDone}
        onDownload={downloadOnly}
      />
    </div>
  );
}
