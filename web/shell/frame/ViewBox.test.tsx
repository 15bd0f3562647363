import { act, fireEvent, render, screen } from '@testing-library/react';
import { afterEach, describe, expect, it, vi } from 'vitest';
import { ViewBox } from './ViewBox';

const renderView = (tab: string) => (
  <section>
    <h2>Görünüm {tab}</h2>
    <span data-testid={`inner-${tab}`} />
  </section>
);
const box = () => screen.getByRole('heading').closest('section')!.parentElement!;
const shownHeading = () => screen.getByRole('heading').textContent;

afterEach(() => vi.useRealTimers());

describe('view switch', () => {
  it('shows the first view at once, then exits the old view to its end before the new one enters', () => {
    const { rerender } = render(<ViewBox activeTab="HOME" renderView={renderView} />);
    expect(box().className).not.toMatch(/animate-/);

    rerender(<ViewBox activeTab="SPC" renderView={renderView} />);
    expect(shownHeading()).toBe('Görünüm HOME');
    expect(box()).toHaveClass('animate-view-exit');
    // An animation inside the view bubbles up to the box: it does not end the exit.
    fireEvent.animationEnd(screen.getByTestId('inner-HOME'));
    expect(shownHeading()).toBe('Görünüm HOME');

    fireEvent.animationEnd(box());
    expect(shownHeading()).toBe('Görünüm SPC');
    expect(box()).toHaveClass('animate-view-enter');
    fireEvent.animationEnd(box());
    expect(box().className).not.toMatch(/animate-/);
  });

  it('enters the tab chosen last when several are chosen during one exit', () => {
    const { rerender } = render(<ViewBox activeTab="HOME" renderView={renderView} />);
    rerender(<ViewBox activeTab="SPC" renderView={renderView} />);
    rerender(<ViewBox activeTab="GCODE" renderView={renderView} />);
    fireEvent.animationEnd(box());
    expect(shownHeading()).toBe('Görünüm GCODE');
  });

  it.each([
    ['no animation event comes', () => undefined],
    ['the exit is cancelled', () => fireEvent(box(), new Event('animationcancel'))],
  ])('still switches when %s', (_, interrupt) => {
    vi.useFakeTimers();
    const { rerender } = render(<ViewBox activeTab="HOME" renderView={renderView} />);
    rerender(<ViewBox activeTab="SPC" renderView={renderView} />);
    act(interrupt);
    act(() => vi.advanceTimersByTime(500));
    expect(shownHeading()).toBe('Görünüm SPC');
    act(() => vi.advanceTimersByTime(500));
    expect(box().className).not.toMatch(/animate-/);
  });

  it('keeps the backstop of an exit while the old view goes on rendering', () => {
    vi.useFakeTimers();
    const { rerender } = render(<ViewBox activeTab="HOME" renderView={renderView} />);
    for (let step = 0; step < 6; step += 1) {
      // A new view function each time, as a parent's render makes.
      rerender(<ViewBox activeTab="SPC" renderView={(tab) => renderView(tab)} />);
      act(() => vi.advanceTimersByTime(100));
    }
    expect(shownHeading()).toBe('Görünüm SPC');
  });
});
