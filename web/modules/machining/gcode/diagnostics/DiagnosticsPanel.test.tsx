// The unfolded card list draws only the cards near its visible part. jsdom lays nothing out, so
// every card keeps its estimated height and the list its fallback height.
import { fireEvent, render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { type ComponentProps, useState } from 'react';
import { describe, expect, it, vi } from 'vitest';
import { DiagnosticsPanel } from './DiagnosticsPanel';
import { findingsOf, type Finding } from './testing/findings';
import { estimatedRowPx, rowGapPx } from './useDiagnosticRows';

const strokeErrors = (count: number) =>
  Array.from({ length: count }, (_, index): Finding => [
    'stroke',
    index + 1,
    `Satır ${index + 1}: X=20.000 mm tezgâh sınırını (-250 ila 10 mm) AŞTI!`,
  ]);
const programEnd: Finding = ['programEnd', 0, 'Program sonu komutu (M30 veya M02) bulunamadı.'];

/** The panel with its fold state held by a parent, as the workbench holds it. */
function Panel(props: Omit<ComponentProps<typeof DiagnosticsPanel>, 'unfolded' | 'onToggleFold'>) {
  const [unfolded, setUnfolded] = useState(false);
  return <DiagnosticsPanel {...props} unfolded={unfolded} onToggleFold={() => setUnfolded((open) => !open)} />;
}

async function openPanel(errors: readonly Finding[], warnings: readonly Finding[], onApplyFix = vi.fn()) {
  const view = render(<Panel findings={findingsOf(errors, warnings)} programText="" onApplyFix={onApplyFix} />);
  await userEvent.click(screen.getByRole('button', { name: /Çözümleri Gör/ }));
  const list = screen.getByRole('list');
  const scrollTo = (top: number) => {
    const viewport = list.parentElement!;
    // jsdom has no scroll range to keep a position in: the list reads this one and cannot move it.
    Object.defineProperty(viewport, 'scrollTop', { configurable: true, get: () => top, set: () => undefined });
    fireEvent.scroll(viewport);
  };
  return { ...view, list: within(list), scrollTo, onApplyFix };
}

describe('DiagnosticsPanel with many findings', () => {
  it('draws a few cards of 10,000 and keeps the space of the others', async () => {
    const { list } = await openPanel(strokeErrors(10_000), [programEnd]);
    const cards = list.getAllByRole('listitem');
    expect(cards.length).toBeLessThanOrEqual(10);
    expect(cards[0]).toHaveTextContent('Satır 1: Eksen Strok Aşımı');
    expect(list.queryByText('Satır 100: Eksen Strok Aşımı')).not.toBeInTheDocument();
    expect(Number.parseFloat(screen.getByRole('list').style.paddingBottom)).toBeGreaterThan(1_000_000);
  });

  it('shows the cards of the scroll position, and the last card at the end', async () => {
    const { list, scrollTo } = await openPanel(strokeErrors(10_000), [programEnd]);
    scrollTo((estimatedRowPx + rowGapPx) * 5000);
    expect(list.getByText('Satır 5001: Eksen Strok Aşımı')).toBeInTheDocument();
    expect(list.queryByText('Satır 1: Eksen Strok Aşımı')).not.toBeInTheDocument();
    scrollTo(1e9);
    const cards = list.getAllByRole('listitem');
    expect(cards.length).toBeLessThanOrEqual(10);
    expect(cards.at(-1)).toHaveTextContent('Program Sonu (M30) Eksik');
    expect(cards.at(-2)).toHaveTextContent('Satır 10000: Eksen Strok Aşımı');
    expect(screen.getByRole('list').style.paddingBottom).toBe('0px');
  });

  it('applies the fix of a card reached by scrolling', async () => {
    const { list, scrollTo, onApplyFix } = await openPanel(strokeErrors(10_000), [programEnd]);
    scrollTo(1e9);
    await userEvent.click(list.getByRole('button', { name: /M30 Kodu Ekle/ }));
    expect(onApplyFix).toHaveBeenCalledWith('programEnd');
  });

  it('keeps the list open and drawn for a new analysis with fewer findings', async () => {
    const { list, scrollTo, rerender, onApplyFix } = await openPanel(strokeErrors(10_000), [programEnd]);
    scrollTo(1e9);
    rerender(<Panel findings={findingsOf(strokeErrors(2), [])} programText="" onApplyFix={onApplyFix} />);
    scrollTo(0);
    expect(screen.getByRole('button', { name: /Gizle/ })).toHaveAttribute('aria-expanded', 'true');
    expect(list.getAllByRole('listitem').map((card) => card.querySelector('span')!.textContent)).toEqual([
      'Satır 1: Eksen Strok Aşımı',
      'Satır 2: Eksen Strok Aşımı',
    ]);
  });
});
