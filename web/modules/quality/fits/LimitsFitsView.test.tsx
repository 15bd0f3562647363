import { fireEvent, render, screen } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { describe, expect, it } from 'vitest';
import { useAppStore } from '../../../shell/store';
import '../../../testing/viewTestSetup';
import { LimitsFitsView } from './LimitsFitsView';

const diameter = () => screen.getByLabelText('Nominal Çap (mm) [0 - 500 mm]');

describe('LimitsFitsView', () => {
  it('opens with Ø30.000 H7/g6, a clearance fit', () => {
    render(<LimitsFitsView />);
    expect(screen.getByText('Ø30.000 H7/g6')).toBeInTheDocument();
    expect(screen.getByText('Boşluklu Geçme')).toHaveStyle({ color: 'var(--accent-green)' });
    expect(screen.getByText('MİL TOLERANSI (G6)')).toBeInTheDocument();
    expect(screen.getByText('+21.0 µm')).toBeInTheDocument();
    expect(screen.getByText('29.9930 mm')).toBeInTheDocument();
  });

  it('recalculates on a class change and keeps the last result for a diameter out of range', async () => {
    render(<LimitsFitsView />);
    await userEvent.click(screen.getByRole('button', { name: 'p6' }));
    expect(screen.getByText('Sıkı Geçme')).toBeInTheDocument();
    for (const text of ['600', '0', '', 'abc', '1e400']) {
      fireEvent.change(diameter(), { target: { value: text } });
      expect(screen.getByText('Ø30.000 H7/p6')).toBeInTheDocument();
    }
    await userEvent.click(screen.getByRole('button', { name: 'h6' }));
    expect(screen.getByRole('button', { name: 'h6' })).toHaveAttribute('aria-pressed', 'true');
    expect(screen.getByText('Ø30.000 H7/p6')).toBeInTheDocument();
    fireEvent.change(diameter(), { target: { value: '12.5 mm' } });
    expect(screen.getByText('Ø12.500 H7/h6')).toBeInTheDocument();
  });

  it('sends the shaft limits to SPC and switches the tab', async () => {
    useAppStore.setState({ activeTab: 'LIMITS' });
    render(<LimitsFitsView />);
    await userEvent.click(screen.getByRole('button', { name: 'Mili SPC Analizine Gönder' }));
    const { spcLimitsPayload, activeTab } = useAppStore.getState();
    expect(activeTab).toBe('SPC');
    expect(spcLimitsPayload).toMatchObject({ partName: 'Mil Ø30 g6', nominal: 30 });
  });
});
