import { fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { kpiTile } from '../../../testing/viewTestSetup';
import { ThreadTableView } from './ThreadTableView';

vi.mock('../../../shell/toast');

// The hand-over starts from the thread tab, so switching to cutting data is a change.
beforeEach(() => useAppStore.setState({ activeTab: 'THREAD' }));

const cards = () =>
  ['Ön Delik Matkap Çapı', 'Diş Adımı (Pitch)', 'Diş Profil Derinliği (h3)', 'Senkron İlerleme (F)'].map(kpiTile);
const speed = (text: string) =>
  fireEvent.change(screen.getByLabelText('Kılavuz Çekme Devri (N, dev/dak)'), { target: { value: text } });
const send = () => userEvent.click(screen.getByRole('button', { name: 'Senkron Parametreleri Kesmeye Aktar' }));

describe('ThreadTableView', () => {
  it('opens on M8 coarse at 400 rev/min', () => {
    render(<ThreadTableView />);
    expect(screen.getByRole('heading', { name: 'M8 — Metrik Standart (Kaba)' })).toBeInTheDocument();
    expect(cards()).toEqual([
      { value: 'Ø6.8', unit: 'mm', sublabel: 'Kılavuz Öncesi Delik' },
      { value: '1.25', unit: 'mm', sublabel: '1 Tam Turda İlerleme' },
      { value: '0.767', unit: 'mm', sublabel: '0.6134 × Adım' },
      { value: '500', unit: 'mm/dak', sublabel: 'N=400 dev/dak için' },
    ]);
    expect(screen.getByText('Anma Dış Çapı: Ø8.000 mm')).toBeInTheDocument();
    expect(screen.getAllByRole('button', { pressed: true }).map((button) => button.textContent)).toEqual([
      'Metrik',
      'M8',
    ]);
  });

  it('selects the series start size: İnce gives M8x1.0, Gaz (BSP) gives G 1/4', async () => {
    render(<ThreadTableView />);
    await userEvent.click(screen.getByRole('button', { name: 'İnce' }));
    expect(cards()).toEqual([
      { value: 'Ø7.0', unit: 'mm', sublabel: 'Kılavuz Öncesi Delik' },
      { value: '1.00', unit: 'mm', sublabel: '1 Tam Turda İlerleme' },
      { value: '0.613', unit: 'mm', sublabel: '0.6134 × Adım' },
      { value: '400', unit: 'mm/dak', sublabel: 'N=400 dev/dak için' },
    ]);
    await userEvent.click(screen.getByRole('button', { name: 'Gaz (BSP)' }));
    expect(cards()).toEqual([
      { value: 'Ø11.8', unit: 'mm', sublabel: 'Kılavuz Öncesi Delik' },
      { value: '1.34', unit: 'mm', sublabel: '1 Tam Turda İlerleme' },
      { value: '0.856', unit: 'mm', sublabel: '0.6403 × Adım' },
      { value: '534.8', unit: 'mm/dak', sublabel: 'N=400 dev/dak için' },
    ]);
    expect(screen.getByText('Anma Dış Çapı: Ø13.157 mm')).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: 'G 3/8' }));
    expect(kpiTile('Ön Delik Matkap Çapı')).toEqual({ value: 'Ø15.3', unit: 'mm', sublabel: 'Kılavuz Öncesi Delik' });
  });

  it('computes an empty or zero speed at 400 rev/min and a negative one as it stands', async () => {
    render(<ThreadTableView />);
    for (const text of ['', '0', 'abc']) {
      speed(text);
      expect(kpiTile('Senkron İlerleme (F)'), text).toEqual({
        value: '500',
        unit: 'mm/dak',
        sublabel: 'N=400 dev/dak için',
      });
    }
    speed('-400');
    expect(kpiTile('Senkron İlerleme (F)')).toEqual({ value: '-500', unit: 'mm/dak', sublabel: 'N=-400 dev/dak için' });
    expect(screen.queryByRole('status')).toBeNull();
    await send();
    expect(useAppStore.getState()).toMatchObject({
      machiningDiameterPayload: 8,
      machiningFeedPayload: 1.25,
      machiningVcPayload: -10.1,
      activeTab: 'MACHINING',
    });
  });

  it.each([
    ['1e25', '1e25'],
    ['1e308', '1e308'],
    ['400 nines', '9'.repeat(400)],
  ])('keeps the last feed dimmed for %s, says why and hands nothing over', async (_name, text) => {
    const { container } = render(<ThreadTableView />);
    speed('1000');
    speed(text);
    const reason = 'Girilen değerler çok büyük: sonuç gösterilemiyor.';
    expect(screen.getByRole('status')).toHaveTextContent(reason);
    const stale = screen.getByRole('group', { description: reason });
    expect(stale).toHaveTextContent('1250');
    expect(stale).not.toHaveTextContent('Ø6.8');
    expect(kpiTile('Senkron İlerleme (F)')).toEqual({
      value: '1250',
      unit: 'mm/dak',
      sublabel: 'N=1000 dev/dak için',
    });
    expect(container.textContent).not.toMatch(/e[+-]\d|NaN|Infinity/);
    await send();
    expect(toast.error).toHaveBeenCalledWith(reason);
    expect(toast.success).not.toHaveBeenCalled();
    expect(useAppStore.getState()).toMatchObject({ machiningVcPayload: null, activeTab: 'THREAD' });
    speed('400');
    expect(screen.queryByRole('status')).toBeNull();
    expect(kpiTile('Senkron İlerleme (F)').value).toBe('500');
  });

  it('writes a tiny speed without an exponent', () => {
    render(<ThreadTableView />);
    speed('0.0000001');
    expect(kpiTile('Senkron İlerleme (F)')).toEqual({
      value: '0',
      unit: 'mm/dak',
      sublabel: 'N=0.0000001 dev/dak için',
    });
  });

  it('sends M10 at 1000 rev/min to cutting data', async () => {
    render(<ThreadTableView />);
    await userEvent.click(screen.getByRole('button', { name: 'M10' }));
    speed('1000');
    expect(kpiTile('Senkron İlerleme (F)')).toEqual({ value: '1500', unit: 'mm/dak', sublabel: 'N=1000 dev/dak için' });
    await send();
    expect(useAppStore.getState()).toMatchObject({
      machiningDiameterPayload: 10,
      machiningFeedPayload: 1.5,
      machiningVcPayload: 31.4,
      activeTab: 'MACHINING',
    });
    expect(toast.success).toHaveBeenCalledWith('M10 parametreleri Kesme sekmesine aktarıldı!');
  });
});
