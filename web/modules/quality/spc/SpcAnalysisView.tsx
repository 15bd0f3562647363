import { useCallback, useMemo, useRef, useState } from 'react';
import { CaliperDesk } from '../caliper/CaliperDesk';
import { caliperDeskLimits } from './formLimits';
import { documentFromLines, type TextDocument } from '../../../shell/ui/textEditor/textDocument';
import { parseMeasurementDocument } from './measurementText';
import { SpcFormPanel } from './SpcFormPanel';
import { SpcResultPanel } from './SpcResultPanel';
import { useMeasurementFileImport } from './useMeasurementFileImport';
import { useSpcAnalysis } from './useSpcAnalysis';
import { useSpcExports } from './useSpcExports';
import { useSpcHandOvers } from './useSpcHandOvers';

/** The SPC module: form, capability analysis, charts, archive, PNG and certificate, caliper desk. */
export function SpcAnalysisView() {
  const spc = useSpcAnalysis();
  const { form, formRef, updateForm, analysed, analyseForm, analyseValues } = spc;
  const chartRef = useRef<HTMLDivElement>(null);
  const [caliperOpen, setCaliperOpen] = useState(false);
  useSpcHandOvers(spc);
  const { saveToArchive, saving, exportChartPng, downloadCertificate } = useSpcExports(spc, chartRef);
  const importFile = useMeasurementFileImport(
    useCallback((measurements: TextDocument) => updateForm({ measurements }), [updateForm]),
  );

  const deskLimits = caliperDeskLimits(form);
  // The desk reads the box only when it opens; parsing on every keystroke of a 100k-line box is wasted.
  const initialMeasurements = useMemo(
    () => (caliperOpen ? parseMeasurementDocument(formRef.current.measurements) : []),
    [caliperOpen, formRef],
  );

  const closeCaliper = useCallback(() => setCaliperOpen(false), []);

  const applyCaliperMeasurements = useCallback(
    (values: number[]) => {
      updateForm({ measurements: documentFromLines(values.map((value) => value.toFixed(3))) });
      const limits = caliperDeskLimits(formRef.current);
      analyseValues(values, limits.nominal, limits.usl, limits.lsl, formRef.current, true);
    },
    [analyseValues, formRef, updateForm],
  );

  return (
    <div className="h-full w-full flex gap-4 p-4 overflow-hidden">
      <SpcFormPanel
        form={form}
        onChange={updateForm}
        onFile={importFile}
        onOpenCaliper={() => setCaliperOpen(true)}
        onAnalyse={() => analyseForm(true)}
      />
      <SpcResultPanel
        ref={chartRef}
        partName={form.partName}
        results={analysed?.results ?? null}
        onSave={saveToArchive}
        saving={saving}
        onPng={exportChartPng}
        onPdf={downloadCertificate}
      />
      <CaliperDesk
        isOpen={caliperOpen}
        onClose={closeCaliper}
        nominal={deskLimits.nominal}
        usl={deskLimits.usl}
        lsl={deskLimits.lsl}
        partName={form.partName}
        initialMeasurements={initialMeasurements}
        onApplyMeasurements={applyCaliperMeasurements}
      />
    </div>
  );
}
