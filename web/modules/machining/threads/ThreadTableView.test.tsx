import { fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { useAppStore } from '../../../shell/store';
import { toast } from '../../../shell/toast';
import { ThreadTableView } from './ThreadTableView';

vi.mock('../../../shell/toast');

beforeEach(() => {
  vi.clearAllMocks();
  useAppStore.setState({
    activeTab: 'THREAD',
    machiningFeedPayload: null,
    machiningDiameterPayload: null,
    machiningVcPayload: null,
  });
});

function card(label: string) {
  const caption = screen.getByText(label.toLocaleUpperCase('tr-TR'));
  return caption.parentElement!.textContent!.slice(caption.textContent!.length);
}
const cards = () =>
  ['Ön Delik Matkap Çapı', 'Diş Adımı (Pitch)', 'Diş Profil Derinliği (h3)', 'Senkron İlerleme (F)'].map(card);
const speed = (text: string) =>
  fireEvent.change(screen.getByLabelText('Kılavuz Çekme Devri (N, dev/dak)'), { target: { value: text } });
const send = () => userEvent.click(screen.getByRole('button', { name: 'Senkron Parametreleri Kesmeye Aktar' }));

describe('ThreadTableView', () => {
  it('opens on M8 coarse at 400 rev/min', () => {
    render(<ThreadTableView />);
    expect(screen.getByRole('heading', { name: 'M8 — Metrik Standart (Kaba)' })).toBeInTheDocument();
    expect(cards()).toEqual([
      'Ø6.8mmKılavuz Öncesi Delik',
      '1.25mm1 Tam Turda İlerleme',
      '0.767mm0.6134 × Adım',
      '500mm/dakN=400 dev/dak için',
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
      'Ø7.0mmKılavuz Öncesi Delik',
      '1.00mm1 Tam Turda İlerleme',
      '0.613mm0.6134 × Adım',
      '400mm/dakN=400 dev/dak için',
    ]);
    await userEvent.click(screen.getByRole('button', { name: 'Gaz (BSP)' }));
    expect(cards()).toEqual([
      'Ø11.8mmKılavuz Öncesi Delik',
      '1.34mm1 Tam Turda İlerleme',
      '0.856mm0.6403 × Adım',
      '534.8mm/dakN=400 dev/dak için',
    ]);
    expect(screen.getByText('Anma Dış Çapı: Ø13.157 mm')).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: 'G 3/8' }));
    expect(card('Ön Delik Matkap Çapı')).toBe('Ø15.3mmKılavuz Öncesi Delik');
  });

  it('treats an empty, zero or negative speed as 400 and hands over no negative speed', async () => {
    const { container } = render(<ThreadTableView />);
    for (const text of ['', '0', '-400', 'abc', '1e400', '3.2e21']) {
      speed(text);
      expect(card('Senkron İlerleme (F)'), text).toBe('500mm/dakN=400 dev/dak için');
    }
    expect(container.textContent).not.toMatch(/e[+-]\d|NaN|Infinity/);
    await send();
    expect(useAppStore.getState()).toMatchObject({
      machiningDiameterPayload: 8,
      machiningFeedPayload: 1.25,
      machiningVcPayload: 10.1,
    });
  });

  it('writes a tiny speed without an exponent', () => {
    render(<ThreadTableView />);
    speed('0.0000001');
    expect(card('Senkron İlerleme (F)')).toBe('0mm/dakN=0.0000001 dev/dak için');
  });

  it('sends M10 at 1000 rev/min to cutting data', async () => {
    render(<ThreadTableView />);
    await userEvent.click(screen.getByRole('button', { name: 'M10' }));
    speed('1000');
    expect(card('Senkron İlerleme (F)')).toBe('1500mm/dakN=1000 dev/dak için');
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
