import { act, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { beforeEach, describe, expect, it, vi } from 'vitest';
import { toast } from '../../../shell/toast';
import '../../../testing/viewTestSetup';
import { CaliperDesk, type CaliperDeskProps } from './CaliperDesk';

vi.mock('../../../shell/toast');

const baseProps: CaliperDeskProps = {
  isOpen: true,
  onClose: vi.fn(),
  nominal: 30,
  usl: 30.021,
  lsl: 29.98,
  partName: 'Hassas Burç D30',
  onApplyMeasurements: vi.fn(),
  initialMeasurements: [],
};

const entryBox = () => screen.getByLabelText('Kumpas Girişi / Manuel Ölçüm (Enter ile Kaydet)');
const bodyRows = () => within(screen.getByRole('table')).getAllByRole('row').slice(1);

describe('CaliperDesk', () => {
  it('lists the measurement box on opening, newest on top, and shows the last value', () => {
    render(<CaliperDesk {...baseProps} initialMeasurements={[30.005, 30.008, 29.995]} />);
    const rows = bodyRows();
    expect(rows).toHaveLength(3);
    expect(within(rows[0]).getAllByRole('cell')[0]).toHaveTextContent('3');
    expect(within(rows[0]).getAllByRole('cell')[2]).toHaveTextContent('29.995');
    expect(screen.getByLabelText('Kumpas göstergesi')).toHaveTextContent('29.995');
  });

  it('shows the nominal and an empty list over an empty box', () => {
    render(<CaliperDesk {...baseProps} />);
    expect(screen.getByLabelText('Kumpas göstergesi')).toHaveTextContent('30.000');
    expect(screen.getByText(/Henüz ölçüm kaydedilmedi/)).toBeInTheDocument();
    expect(screen.getByText('%100.0')).toBeInTheDocument();
    expect(screen.getByText('Min: 0.000 | Ort: 30.000 | Max: 0.000')).toBeInTheDocument();
  });

  it('takes a decimal-comma reading on Enter and refuses text with a toast', async () => {
    render(<CaliperDesk {...baseProps} />);
    await userEvent.type(entryBox(), '30,005{Enter}');
    expect(entryBox()).toHaveValue('');
    expect(bodyRows()).toHaveLength(1);
    expect(screen.getByText('Tolerans İçi (Kabul)')).toBeInTheDocument();
    await userEvent.type(entryBox(), 'abc{Enter}');
    expect(toast.error).toHaveBeenCalledWith('Lütfen geçerli bir ölçüm değeri giriniz.');
    expect(entryBox()).toHaveValue('abc');
    expect(bodyRows()).toHaveLength(1);
  });

  it.each([
    ['Enter', '1e308{Enter}'],
    ['Ekle', '1e25'],
  ])('refuses a reading too large to show, on %s, with a message and keeps the box', async (way, typed) => {
    const { container } = render(<CaliperDesk {...baseProps} />);
    await userEvent.type(entryBox(), typed);
    if (way === 'Ekle') await userEvent.click(screen.getByRole('button', { name: 'Ekle' }));
    expect(toast.error).toHaveBeenCalledExactlyOnceWith(
      'Ölçüm değeri çok büyük: lütfen geçerli bir ölçüm değeri giriniz.',
    );
    expect(entryBox()).toHaveValue(typed.replace('{Enter}', ''));
    expect(screen.getByText(/Henüz ölçüm kaydedilmedi/)).toBeInTheDocument();
    expect(container.textContent).not.toMatch(/e[+-]\d|Infinity|NaN/);
  });

  it('leaves out, and says so, box values too large to show', () => {
    const { container } = render(<CaliperDesk {...baseProps} initialMeasurements={[30.005, 3e25, 29.995]} />);
    expect(bodyRows()).toHaveLength(2);
    expect(toast.error).toHaveBeenCalledWith('1 ölçüm değeri çok büyük olduğu için masaya alınmadı.');
    expect(container.textContent).not.toMatch(/e[+-]\d|Infinity|NaN/);
  });

  it('refuses bad text on "Ekle" without a toast', async () => {
    render(<CaliperDesk {...baseProps} />);
    await userEvent.type(entryBox(), '0');
    await userEvent.click(screen.getByRole('button', { name: 'Ekle' }));
    expect(toast.error).not.toHaveBeenCalled();
    expect(entryBox()).toHaveValue('0');
  });

  it('gives the next reading one more than the highest id after a deletion', async () => {
    render(<CaliperDesk {...baseProps} initialMeasurements={[30.001, 30.002, 30.003]} />);
    await userEvent.click(within(bodyRows()[1]).getByRole('button', { name: 'Kaydı sil' }));
    await userEvent.type(entryBox(), '30.004{Enter}');
    const numbers = bodyRows().map((row) => within(row).getAllByRole('cell')[0].textContent);
    expect(numbers).toEqual(['3', '2', '1']);
    expect(bodyRows().map((row) => within(row).getAllByRole('cell')[2].textContent)).toEqual([
      '30.004',
      '30.003',
      '30.001',
    ]);
  });

  it('transfers the readings in the order taken and closes', async () => {
    render(<CaliperDesk {...baseProps} initialMeasurements={[30.0046, 30.008]} />);
    await userEvent.type(entryBox(), '30.025{Enter}');
    expect(screen.getByText('Üst Limit Aşımı (+4.0 µm)')).toBeInTheDocument();
    await userEvent.click(screen.getByRole('button', { name: /SPC Analizine Aktar/ }));
    expect(baseProps.onApplyMeasurements).toHaveBeenCalledWith([30.0046, 30.008, 30.025]);
    expect(toast.success).toHaveBeenCalledWith('3 adet ölçüm SPC analizine aktarıldı!');
    expect(baseProps.onClose).toHaveBeenCalled();
  });

  it('disables the transfer below two readings', () => {
    render(<CaliperDesk {...baseProps} initialMeasurements={[30.001]} />);
    expect(screen.getByRole('button', { name: /SPC Analizine Aktar/ })).toBeDisabled();
  });
});

describe('keyboard', () => {
  it('holds the keyboard while open and gives it back to the opener when closed', async () => {
    const Desk = ({ open }: { open: boolean }) => (
      <>
        <button type="button">Kumpas Masası</button>
        <CaliperDesk {...baseProps} isOpen={open} />
      </>
    );
    const { rerender } = render(<Desk open={false} />);
    const opener = screen.getByRole('button', { name: 'Kumpas Masası' });
    act(() => opener.focus());
    rerender(<Desk open />);
    const desk = screen.getByRole('dialog');
    expect(entryBox()).toHaveFocus();

    const user = userEvent.setup();
    // More steps than the desk has controls, both ways round.
    for (const shift of [false, true]) {
      for (let step = 0; step < 25; step++) {
        await user.tab({ shift });
        expect(desk).toContainElement(document.activeElement as HTMLElement);
      }
    }
    rerender(<Desk open={false} />);
    expect(opener).toHaveFocus();
  });
});

describe('the reading list on the keyboard', () => {
  const deleteButtonOf = (position: string) =>
    within(bodyRows().find((row) => within(row).getAllByRole('cell')[0].textContent === position)!).getByRole(
      'button',
      { name: 'Kaydı sil' },
    );

  it('is one Tab stop, at the newest row, and the arrow keys move between the rows', async () => {
    render(<CaliperDesk {...baseProps} initialMeasurements={[30.001, 30.002, 30.003, 30.004, 30.005]} />);
    const user = userEvent.setup();
    act(() => screen.getByRole('button', { name: 'Listeyi Temizle' }).focus());
    await user.tab();
    expect(deleteButtonOf('5')).toHaveFocus();
    await user.tab();
    expect(screen.getByRole('button', { name: 'Vazgeç' })).toHaveFocus();

    await user.tab({ shift: true });
    expect(deleteButtonOf('5')).toHaveFocus();
    await user.keyboard('{ArrowUp}');
    expect(deleteButtonOf('5')).toHaveFocus();
    await user.keyboard('{ArrowDown}{ArrowDown}{ArrowDown}{ArrowDown}{ArrowDown}');
    expect(deleteButtonOf('1')).toHaveFocus();
    await user.keyboard('{ArrowUp}');
    expect(deleteButtonOf('2')).toHaveFocus();
    // Out of the list and back: the row last in it keeps the stop.
    await user.tab();
    await user.tab({ shift: true });
    expect(deleteButtonOf('2')).toHaveFocus();
  });

  it('keeps the focus in the list when the focused row is deleted', async () => {
    render(<CaliperDesk {...baseProps} initialMeasurements={[30.001, 30.002, 30.003]} />);
    const user = userEvent.setup();
    act(() => deleteButtonOf('2').focus());
    await user.keyboard('{Enter}');
    expect(bodyRows()).toHaveLength(2);
    expect(deleteButtonOf('1')).toHaveFocus();
    await user.keyboard('{Enter}');
    expect(deleteButtonOf('1')).toHaveFocus();
    expect(within(bodyRows()[0]).getAllByRole('cell')[2]).toHaveTextContent('30.003');
    await user.tab();
    expect(screen.getByRole('button', { name: 'Vazgeç' })).toHaveFocus();
  });
});

describe('opening and closing', () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });

  it('opens with the focus in the entry and rebuilds the list from the box on reopening', () => {
    const { rerender } = render(<CaliperDesk {...baseProps} initialMeasurements={[30.001, 30.002]} />);
    expect(entryBox()).toHaveFocus();
    act(() => screen.getByRole('button', { name: /Kabul \(OK\)/ }).click());
    expect(bodyRows()).toHaveLength(3);
    rerender(<CaliperDesk {...baseProps} isOpen={false} initialMeasurements={[30.001, 30.002]} />);
    rerender(<CaliperDesk {...baseProps} initialMeasurements={[30.005]} />);
    expect(bodyRows()).toHaveLength(1);
  });

  it('leaves no focus in the hidden desk when it closes at once', () => {
    const { rerender } = render(<CaliperDesk {...baseProps} />);
    rerender(<CaliperDesk {...baseProps} isOpen={false} />);
    act(() => vi.advanceTimersByTime(200));
    expect(document.activeElement).toBe(document.body);
  });
});

describe('the five-reading series', () => {
  beforeEach(() => {
    vi.useFakeTimers();
  });

  it('runs on while the dialog is closed', () => {
    const { rerender } = render(<CaliperDesk {...baseProps} />);
    act(() => screen.getByRole('button', { name: /5x Seri Ölçüm/ }).click());
    rerender(<CaliperDesk {...baseProps} isOpen={false} />);
    act(() => vi.advanceTimersByTime(2250));
    expect(toast.success).toHaveBeenCalledWith('5 adet seri ölçüm başarıyla tamamlandı!');
  });

  it('dies with the desk', () => {
    const { unmount } = render(<CaliperDesk {...baseProps} />);
    act(() => screen.getByRole('button', { name: /5x Seri Ölçüm/ }).click());
    unmount();
    act(() => vi.advanceTimersByTime(5000));
    expect(toast.success).not.toHaveBeenCalled();
  });

  it('takes one reading every 450 ms and cannot start twice', () => {
    render(<CaliperDesk {...baseProps} />);
    const start = screen.getByRole('button', { name: /5x Seri Ölçüm/ });
    act(() => start.click());
    expect(start).toBeDisabled();
    act(() => vi.advanceTimersByTime(900));
    expect(bodyRows()).toHaveLength(2);
    act(() => vi.advanceTimersByTime(1350));
    expect(bodyRows()).toHaveLength(5);
    expect(start).toBeEnabled();
  });
});
