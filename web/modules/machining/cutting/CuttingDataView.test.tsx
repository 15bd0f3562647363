import { act, fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it, vi } from 'vitest';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { kpiTile } from '../../../testing/viewTestSetup';
import { CuttingDataView } from './CuttingDataView';

vi.mock('../../../shell/toast');

const field = (label: string) => screen.getByLabelText(label) as HTMLInputElement;
const type = (label: string, text: string) => fireEvent.change(field(label), { target: { value: text } });
const barWidth = () => (screen.getByRole('meter').firstElementChild as HTMLElement).style.width;
const verdict = () => screen.getByText(/^(Düşük Yük|Standart CNC|Ağır Sanayi)/);
const sixCards = () =>
  [
    'Fener Mili Devri (N)',
    'Tabla İlerleme Hızı (Vf)',
    'Talaş Debisi (MRR)',
    'Net Kesme Gücü (Pc)',
    'Fener Mili Torku (Mc)',
    'Teğetsel Kesme Kuvveti (Fc)',
  ].map(kpiTile);

describe('CuttingDataView', () => {
  it('opens with the milling figures of its defaults', () => {
    render(<CuttingDataView />);
    expect(sixCards()).toEqual([
      { value: '1146', unit: 'dev/dak', sublabel: 'Vc: 180 m/dak' },
      { value: '688', unit: 'mm/dak', sublabel: '0.15 mm/diş' },
      { value: '48.1', unit: 'cm³/dak', sublabel: 'Birim Zamanda Hacim' },
      { value: '2.85', unit: 'kW', sublabel: 'Verim η=85%' },
      { value: '23.8', unit: 'Nm', sublabel: 'İğ Tork Yükü' },
      { value: '809', unit: 'N', sublabel: 'kc = 3024 N/mm²' },
    ]);
    expect(screen.getByText('2.85')).toHaveStyle({ color: 'var(--accent-green)' });
    expect(verdict()).toHaveTextContent('Düşük Yük / Kompakt Tezgâh');
    expect(barWidth()).toMatch(/^19\.02/);
    expect(screen.getByText('Önerilen Vc: 140 - 220 m/dak')).toBeInTheDocument();
    expect(screen.getByText('Kienzle: kc1.1 = 1800 N/mm², mc = 0.25')).toBeInTheDocument();
    expect(screen.getByText('Ekonomik Vc (60 dk): 120.8 m/dak | 1 Kenarla: 19 parça')).toBeInTheDocument();
    expect(screen.getByText('Ömür: 14.4 dk')).toBeInTheDocument();
    expect(screen.getByText('Net Kesme Gücü (2.85 kW) + Boşta (2.5 kW) = Toplam 5.35 kW')).toBeInTheDocument();
    expect(screen.getByText('0.029 kg CO₂e / parça')).toBeInTheDocument();
  });

  it('opens both panels on their headers, with the tiles of the defaults', async () => {
    render(<CuttingDataView />);
    expect(screen.getAllByText('Detay ▼')).toHaveLength(2);
    await userEvent.click(screen.getByRole('button', { name: /Taylor Kesici Takım Ömrü/ }));
    await userEvent.click(screen.getByRole('button', { name: /Tezgâh Enerji Tüketimi/ }));
    expect(screen.getAllByText('Gizle ▲')).toHaveLength(2);
    const tile = (caption: string) => screen.getByText(caption).parentElement!.textContent!.slice(caption.length);
    expect(tile('1 Kenarla İşlenen')).toBe('19parça / kenar');
    expect(tile('Gereken Kesici Uç')).toBe('3adet uç (11 kenar)');
    expect(tile('Toplam Uç Maliyeti')).toBe('540.00₺');
    expect(tile('Parça Başı Takım Yükü')).toBe('2.70₺ / parça');
    expect(tile('Saatlik Enerji')).toBe('5.35kWh / saat');
    expect(tile('Saatlik Elektrik')).toBe('24.09TL / saat');
    expect(tile('Parça Başı Enerji')).toBe('0.30TL (0.067 kWh)');
    expect(tile('Karbon Emisyonu')).toBe('2.36kg CO₂e / saat');
    // A batch of 0 computes with 100 parts: 6 edges, 2 inserts.
    type('Parti Adedi', '0');
    expect(tile('Gereken Kesici Uç')).toBe('2adet uç (6 kenar)');
    // The energy follows the tool-life panel's seconds per part.
    type('Kesme Süresi (sn/parça)', '90');
    expect(tile('Parça Başı Enerji')).toBe('0.60TL (0.134 kWh)');
  });

  it('switches to turning with the same fields', async () => {
    render(<CuttingDataView />);
    await userEvent.click(screen.getByRole('button', { name: 'Tornalama' }));
    expect(sixCards()).toEqual([
      { value: '1146', unit: 'dev/dak', sublabel: 'Vc: 180 m/dak' },
      { value: '172', unit: 'mm/dak', sublabel: '0.15 mm/dev' },
      { value: '54.0', unit: 'cm³/dak', sublabel: 'Birim Zamanda Hacim' },
      { value: '3.06', unit: 'kW', sublabel: 'Verim η=85%' },
      { value: '25.5', unit: 'Nm', sublabel: 'İğ Tork Yükü' },
      { value: '868', unit: 'N', sublabel: 'kc = 2892 N/mm²' },
    ]);
    expect(field('İş Çapı D (mm)').value).toBe('50.0');
    expect(field('Devir Başı İlerleme f (mm/dev)').value).toBe('0.15');
    expect(screen.getByText('Tornalama tek ağızlıdır')).toBeInTheDocument();
    expect(screen.queryByLabelText('Radyal Genişlik ae (mm)')).toBeNull();
  });

  it('keeps the last result for a refused field and never shows NaN', () => {
    const { container } = render(<CuttingDataView />);
    const refused: Array<[string, string]> = [
      ['Takım Çapı D (mm)', ''],
      ['Kesme Hızı Vc (m/dak)', 'abc'],
      ['Diş Başı İlerleme fz (mm)', '-0.1'],
      ['Eksenel Derinlik ap (mm)', '-2'],
      ['Radyal Genişlik ae (mm)', '-35'],
      ['Ağız Sayısı (z)', '-4'],
      ['Kesme Hızı Vc (m/dak)', '1e400'],
    ];
    for (const [label, text] of refused) {
      const before = field(label).value;
      type(label, text);
      expect(kpiTile('Fener Mili Devri (N)'), `${label} ${text}`).toEqual({
        value: '1146',
        unit: 'dev/dak',
        sublabel: 'Vc: 180 m/dak',
      });
      expect(kpiTile('Net Kesme Gücü (Pc)')).toEqual({ value: '2.85', unit: 'kW', sublabel: 'Verim η=85%' });
      type(label, before);
    }
    expect(container.textContent).not.toMatch(/NaN|Infinity/);
  });

  it('marks the figures of an earlier material or mode while a field is refused', async () => {
    render(<CuttingDataView />);
    type('Takım Çapı D (mm)', '');
    fireEvent.change(screen.getByLabelText('İş Parçası Malzemesi'), { target: { value: 'AL7075' } });
    // The cards and the energy keep C45; the material box and the tool life follow AL7075.
    const noDiameter = 'Lütfen Takım Çapı D (mm) alanına geçerli bir sayı giriniz.';
    expect(screen.getByRole('group', { description: noDiameter })).toHaveTextContent('2.85kW');
    expect(screen.getAllByRole('status').map((note) => note.textContent)).toEqual([noDiameter, noDiameter]);
    expect(screen.getByText('Önerilen Vc: 300 - 600 m/dak')).toBeInTheDocument();
    expect(screen.getByText('Ömür: 240.9 dk')).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: 'Tornalama' }));
    expect(screen.getByRole('group', { description: /İş Çapı D \(mm\)/ })).toHaveTextContent('0.15 mm/diş');
    type('İş Çapı D (mm)', '50');
    expect(screen.queryByRole('status')).toBeNull();
    // Turning AL7075: kc = 700 · 0.15^-0.25 = 1124.9, Fc = 2 · 0.15 · kc = 337 N.
    expect(kpiTile('Teğetsel Kesme Kuvveti (Fc)')).toEqual({ value: '337', unit: 'N', sublabel: 'kc = 1125 N/mm²' });
  });

  it.each([
    ['Takım Çapı D (mm)', '1e-20'],
    ['Kesme Hızı Vc (m/dak)', '1e22'],
    ['Eksenel Derinlik ap (mm)', '1e20'],
  ])('refuses %s %s, whose figures would be too large to show', (label, text) => {
    const { container } = render(<CuttingDataView />);
    type(label, text);
    expect(kpiTile('Fener Mili Devri (N)')).toEqual({ value: '1146', unit: 'dev/dak', sublabel: 'Vc: 180 m/dak' });
    expect(screen.getAllByRole('status')[0]).toHaveTextContent('Girilen değerler çok büyük: sonuç gösterilemiyor.');
    expect(container.textContent).not.toMatch(/e[+-]\d|Infinity|NaN/);
  });

  it.each([
    ['Tezgâh Boşta Gücü P_boşta (kW)', '1e308'],
    ['Uç Fiyatı (₺)', '1e21'],
  ])('keeps the panel figures and shows the reason for %s %s', async (label, text) => {
    const { container } = render(<CuttingDataView />);
    await userEvent.click(screen.getByRole('button', { name: /Taylor Kesici Takım Ömrü/ }));
    await userEvent.click(screen.getByRole('button', { name: /Tezgâh Enerji Tüketimi/ }));
    type(label, text);
    expect(screen.getByText('0.029 kg CO₂e / parça')).toBeInTheDocument();
    expect(screen.getByText('540.00')).toBeInTheDocument();
    expect(screen.getByRole('status')).toHaveTextContent('Girilen değerler çok büyük: sonuç gösterilemiyor.');
    expect(container.textContent).not.toMatch(/e[+-]\d|Infinity|NaN/);
  });

  it('writes a tiny speed and feed without an exponent', () => {
    render(<CuttingDataView />);
    type('Kesme Hızı Vc (m/dak)', '0.0000001');
    type('Diş Başı İlerleme fz (mm)', '1.5e-7');
    expect(kpiTile('Fener Mili Devri (N)')).toEqual({ value: '0', unit: 'dev/dak', sublabel: 'Vc: 0.0000001 m/dak' });
    expect(kpiTile('Tabla İlerleme Hızı (Vf)')).toEqual({ value: '0', unit: 'mm/dak', sublabel: '0.00000015 mm/diş' });
  });

  it('computes a full slot for an empty ae, one tooth for an empty z, and the bands from the power', () => {
    render(<CuttingDataView />);
    type('Radyal Genişlik ae (mm)', '');
    expect(kpiTile('Talaş Debisi (MRR)').value).toMatch(/^68\.8/);
    type('Ağız Sayısı (z)', '0');
    expect(kpiTile('Tabla İlerleme Hızı (Vf)')).toEqual({ value: '172', unit: 'mm/dak', sublabel: '0.15 mm/diş' });
    type('Ağız Sayısı (z)', '4');
    type('Eksenel Derinlik ap (mm)', '5');
    expect(verdict()).toHaveTextContent('Standart CNC Dik İşleme');
    expect(screen.getByText(/^Seçilen kesme parametreleri/)).toBeInTheDocument();
    type('Eksenel Derinlik ap (mm)', '20');
    expect(verdict()).toHaveTextContent('Ağır Sanayi / Yüksek Güç');
    expect(barWidth()).toBe('100%');
    expect(screen.getByText(/^Dikkat: Kesme gücü 11 kW/)).toBeInTheDocument();
  });

  it('computes the tool life for 150 m/min while an empty Vc keeps the cutting result', () => {
    render(<CuttingDataView />);
    type('Kesme Hızı Vc (m/dak)', '');
    expect(kpiTile('Fener Mili Devri (N)')).toEqual({ value: '1146', unit: 'dev/dak', sublabel: 'Vc: 180 m/dak' });
    // (380 / 150)^(1 / 0.28) = 27.7 min
    expect(screen.getByText('Ömür: 27.7 dk')).toBeInTheDocument();
  });

  it('takes the thread hand-over into its fields, stays in milling and clears the payloads', () => {
    useAppStore.getState().setMachiningParameters({ d: 8, f: 1.25, vc: 10.1 });
    render(<CuttingDataView />);
    expect([
      field('Takım Çapı D (mm)').value,
      field('Diş Başı İlerleme fz (mm)').value,
      field('Kesme Hızı Vc (m/dak)').value,
    ]).toEqual(['8', '1.25', '10.1']);
    expect(screen.getByRole('button', { name: 'Frezeleme' })).toHaveAttribute('aria-pressed', 'true');
    expect(kpiTile('Fener Mili Devri (N)')).toEqual({ value: '402', unit: 'dev/dak', sublabel: 'Vc: 10.1 m/dak' });
    expect(toast.info).toHaveBeenCalledWith('İlerleme değeri güncellendi: 1.25');
    expect(useAppStore.getState()).toMatchObject({
      machiningFeedPayload: null,
      machiningDiameterPayload: null,
      machiningVcPayload: null,
    });
  });

  it('takes a feed handed over while it is shown, in turning too, and keeps diameter and Vc', async () => {
    render(<CuttingDataView />);
    await userEvent.click(screen.getByRole('button', { name: 'Tornalama' }));
    act(() => useAppStore.getState().setMachiningFeedPayload(0.202));
    expect(field('Devir Başı İlerleme f (mm/dev)').value).toBe('0.202');
    expect([field('İş Çapı D (mm)').value, field('Kesme Hızı Vc (m/dak)').value]).toEqual(['50.0', '180.0']);
    expect(screen.getByRole('button', { name: 'Tornalama' })).toHaveAttribute('aria-pressed', 'true');
    expect(toast.info).toHaveBeenCalledExactlyOnceWith('İlerleme değeri güncellendi: 0.202');
    expect(useAppStore.getState().machiningFeedPayload).toBeNull();
  });
});
