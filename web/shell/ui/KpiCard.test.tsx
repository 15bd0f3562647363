import { afterEach, describe, expect, it } from 'vitest';
import { cleanup, render, screen } from '@testing-library/react';
import { KpiCard } from './KpiCard';

afterEach(cleanup);

describe('KpiCard', () => {
  it('upper-cases the caption with Turkish rules and shows value, unit and note', () => {
    render(<KpiCard label="Cp (Potansiyel) ılık" value="1.40" unit="mm" sublabel="Doğal Yayılım" />);
    expect(screen.getByText('CP (POTANSİYEL) ILIK')).toBeInTheDocument();
    expect(screen.getByText('1.40')).toBeInTheDocument();
    expect(screen.getByText('mm')).toBeInTheDocument();
    expect(screen.getByText('Doğal Yayılım')).toBeInTheDocument();
  });

  it('shows 0 and leaves out an empty unit and note', () => {
    const { container } = render(<KpiCard label="Adet" value={0} unit="" sublabel="" />);
    const value = screen.getByText('0');
    expect(value.nextSibling).toBeNull();
    // caption and value row only: no empty note line below the value
    expect(container.firstElementChild?.children).toHaveLength(2);
  });

  it('takes the primary text colour when no colour is given', () => {
    render(<KpiCard label="X" value="1.10" />);
    expect(screen.getByText('1.10')).toHaveStyle({ color: 'var(--text-primary)' });
  });

  it('creates a new value element only when the value text changes', () => {
    const { rerender } = render(<KpiCard label="Cpk" value="1.10" />);
    const first = screen.getByText('1.10');
    rerender(<KpiCard label="Cpk" value="1.40" />);
    const second = screen.getByText('1.40');
    expect(second).not.toBe(first);
    rerender(<KpiCard label="Cpk" value="1.40" color="var(--accent-red)" />);
    expect(screen.getByText('1.40')).toBe(second);
  });

  it('treats the number 484 and the text 484 as the same value', () => {
    const { rerender } = render(<KpiCard label="PPM" value={484} />);
    const shown = screen.getByText('484');
    rerender(<KpiCard label="PPM" value="484" />);
    expect(screen.getByText('484')).toBe(shown);
  });
});
