import type { ReactNode } from 'react';
import { turkishCaps } from '../../../../shell/ui/turkishCaps';

const tappingTips: ReadonlyArray<{ lead: string; text: ReactNode }> = [
  {
    lead: 'Pah Verme:',
    text: (
      <>
        {' Kılavuz ağzının kolay merkezlenmesi için delik ağzına '}
        <code className="font-mono">0.5 × Adım</code>
        {' kadar 90° veya 120° havşa açınız.'}
      </>
    ),
  },
  {
    lead: 'Kör Delik vs Boydan Delik:',
    text: ' Kör deliklerde talaşı yukarı tahliye eden helis oluklu (spiral flute) kılavuz, boydan deliklerde ise talaşı öne iten düz veya sivri uçlu kılavuz tercih ediniz.',
  },
  {
    lead: 'Kesme Sıvısı:',
    text: ' Kılavuz aşınmasını ve kırılmasını önlemek için yüksek EP (Extreme Pressure) katkılı özel kılavuz yağı veya zengin emülsiyon (%10–12 konsantrasyon) kullanınız.',
  },
];

export function TappingTips() {
  return (
    <section className="p-4 rounded-2xl border border-border-card bg-bg-entry">
      <h3 className="text-xs font-bold text-text-primary mb-2">
        {turkishCaps('CNC Tezgâh Kılavuz Çekme İpuçları (G84 / M29)')}
      </h3>
      <ul className="list-disc pl-4 space-y-1.5 text-xs leading-relaxed text-text-secondary">
        {tappingTips.map((tip) => (
          <li key={tip.lead}>
            <b>{tip.lead}</b>
            {tip.text}
          </li>
        ))}
      </ul>
    </section>
  );
}
