import type { ReportHeader } from '../reportHeader';

/** The header as the next document will print it: the live texts of the four boxes, saved or not. */
export function CertificateHeaderBox({ header }: { header: ReportHeader }) {
  const lines: [label: string, value: string][] = [
    ['Kurum:', header.company],
    ['Sorumlu:', header.operator],
    ['Tezgâh İstasyonu:', header.machine],
    ['Parti / Lot:', header.lot],
  ];
  return (
    <div className="bg-bg-entry border border-border-card rounded-2xl p-4">
      <h3 className="text-xs font-bold tracking-wider text-text-primary mb-2">
        {'Aktif Sertifika Üst Bilgisi'.toLocaleUpperCase('tr-TR')}
      </h3>
      <dl className="grid grid-cols-2 gap-2 text-xs text-text-secondary">
        {lines.map(([label, value]) => (
          <div key={label} className="min-w-0 break-words">
            <dt className="inline font-bold">{label}</dt> <dd className="inline">{value}</dd>
          </div>
        ))}
      </dl>
    </div>
  );
}
