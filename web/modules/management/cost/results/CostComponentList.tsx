import type { CostQuotation } from '../costCalculation';
import { costComponentRows, pricedLabels } from '../costPresentation';

// An amount and its unit keep one line; the label beside it wraps.
const rowClass = 'flex items-center justify-between gap-3 py-2 border-b border-border-card';

/** "Parça Başına Maliyet Bileşenleri": the five shares, the margin and the unit price. */
export function CostComponentList({ quotation }: { quotation: CostQuotation }) {
  const { result } = quotation;
  return (
    <div className="bg-bg-entry border border-border-card rounded-2xl p-4 text-xs">
      <h3 className="text-xs font-bold text-text-primary mb-2">
        {'Parça Başına Maliyet Bileşenleri'.toLocaleUpperCase('tr-TR')}
      </h3>
      <ul>
        {costComponentRows(quotation).map((row) => (
          <li key={row.label} className={rowClass}>
            <span className="text-text-secondary">{row.label}</span>
            <span className="font-mono font-semibold text-text-primary whitespace-nowrap">{row.amount}</span>
          </li>
        ))}
        <li className={rowClass}>
          <span className="text-text-secondary">
            Hedef Kâr Payı <span className="font-semibold text-accent">(%{pricedLabels(quotation).margin}):</span>
          </span>
          <span className="font-mono font-bold text-accent whitespace-nowrap">
            +{result.profitMarginTl.toFixed(2)} TL
          </span>
        </li>
        <li className="flex items-center justify-between gap-3 pt-2">
          <span className="text-sm font-bold text-text-primary">Müşteriye Sunulacak Birim Satış Fiyatı:</span>
          <span className="font-mono font-bold text-accent-cyan whitespace-nowrap">
            {result.finalUnitPrice.toFixed(2)} TL / adet
          </span>
        </li>
      </ul>
    </div>
  );
}
