import { describe, expect, it } from 'vitest';
import { choosePanelLayout, regularLayout, type PanelLayout } from './panelLayout';

// The smallest window's panel: 394 px wide, 590 px shown; its regular layout needs 838 px.
const compactAt838: PanelLayout = { compact: true, regularNeed: { widthPx: 394, contentPx: 838 } };

describe('choosePanelLayout', () => {
  it.each([
    [
      'the regular layout stays while its content fits',
      regularLayout,
      { widthPx: 704, shownPx: 770, contentPx: 770 },
      regularLayout,
    ],
    [
      'an overflowing regular layout turns compact and keeps its need',
      regularLayout,
      { widthPx: 394, shownPx: 590, contentPx: 838 },
      compactAt838,
    ],
    [
      'a compact panel of the same size stays compact',
      compactAt838,
      { widthPx: 394, shownPx: 590, contentPx: 520 },
      compactAt838,
    ],
    ['a narrower panel stays compact', compactAt838, { widthPx: 380, shownPx: 590, contentPx: 540 }, compactAt838],
    [
      'a panel one pixel short of the need stays compact',
      compactAt838,
      { widthPx: 394, shownPx: 837, contentPx: 520 },
      compactAt838,
    ],
    [
      'a panel as high as the need goes back',
      compactAt838,
      { widthPx: 394, shownPx: 838, contentPx: 520 },
      regularLayout,
    ],
    [
      'a wider panel tries the regular layout again',
      compactAt838,
      { widthPx: 395, shownPx: 590, contentPx: 520 },
      regularLayout,
    ],
  ])('%s', (_, layout, size, expected) => {
    expect(choosePanelLayout(layout, size)).toEqual(expected);
  });

  it('answers an unchanged layout with the same object, so a state update settles', () => {
    expect(choosePanelLayout(compactAt838, { widthPx: 394, shownPx: 590, contentPx: 520 })).toBe(compactAt838);
    expect(choosePanelLayout(regularLayout, { widthPx: 704, shownPx: 770, contentPx: 700 })).toBe(regularLayout);
  });
});
