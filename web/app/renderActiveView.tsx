// The one file that knows every view, keyed by tab.
import type { ReactElement } from 'react';
import { ArchiveView } from '../modules/management/archive/ArchiveView';
import { CostQuotationView } from '../modules/management/cost/CostQuotationView';
import { ReportsFaiView } from '../modules/management/reports/ReportsFaiView';
import { CuttingDataView } from '../modules/machining/cutting/CuttingDataView';
import { GcodeWorkbenchView } from '../modules/machining/gcode/GcodeWorkbenchView';
import { ThreadTableView } from '../modules/machining/threads/ThreadTableView';
import { LimitsFitsView } from '../modules/quality/fits/LimitsFitsView';
import { SpcAnalysisView } from '../modules/quality/spc/SpcAnalysisView';
import { SurfaceRoughnessView } from '../modules/quality/surface/SurfaceRoughnessView';
import { FeedbackView } from '../shell/feedback/FeedbackView';
import { HomeDashboard } from '../shell/home/HomeDashboard';
import type { ModuleKey } from '../shell/store';

type ViewRenderer = () => ReactElement;

const viewByTab: Record<ModuleKey, ViewRenderer> = {
  HOME: () => <HomeDashboard />,
  SPC: () => <SpcAnalysisView />,
  LIMITS: () => <LimitsFitsView />,
  SURFACE: () => <SurfaceRoughnessView />,
  MACHINING: () => <CuttingDataView />,
  GCODE: () => <GcodeWorkbenchView />,
  THREAD: () => <ThreadTableView />,
  COST: () => <CostQuotationView />,
  REPORTS: () => <ReportsFaiView />,
  ARCHIVE: () => <ArchiveView />,
  FEEDBACK: () => <FeedbackView />,
};

/** The view for a tab; any value that is not a module key (even "constructor") shows the home view. */
export function renderActiveView(activeTab: string): ReactElement {
  const render = Object.hasOwn(viewByTab, activeTab) ? viewByTab[activeTab as ModuleKey] : viewByTab.HOME;
  return render();
}
