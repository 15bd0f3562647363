// The texts of a page part that its layout hides in part: cut or clamped by their own box, clipped
// by a box around them, spilling over their box onto what lies beside it, squeezed to nothing, a
// word broken over two lines, or a short text set in a row (a button, a pill, a figure beside its
// label) wrapped onto a second line; selects too narrow for their choice; and panels pushed into
// scrolling sideways. `findCutTexts` runs in the page (playwright's evaluate, WebDriver's
// execute): it refers to nothing outside itself.

/**
 * @param {string} rootSelector the part of the page to look at
 * @returns {{ text: string, fault: string }[]}
 */
export function findCutTexts(rootSelector) {
  // Up to three words a text is a label, a figure with its unit or a button: set in a row, it
  // keeps one line. Beyond six words it is prose, which may end in an ellipsis where it says so.
  const shortWords = 3;
  const proseWords = 6;
  const findings = [];
  const report = (element, fault) =>
    findings.push({ text: (element.textContent || '').trim().replace(/\s+/g, ' ').slice(0, 80), fault });

  const hides = (overflow) => overflow !== 'visible';
  const scrolls = (overflow) => overflow === 'auto' || overflow === 'scroll';
  const rowLayout = (style) => style.display.endsWith('flex') && style.flexDirection.startsWith('row');
  const lineCount = (rects) => new Set(rects.filter((r) => r.width > 0).map((r) => Math.round(r.top / 4))).size;
  const rectsOf = (node, start = 0, end = node.textContent.length) => {
    const range = document.createRange();
    range.setStart(node, start);
    range.setEnd(node, end);
    return [...range.getClientRects()];
  };

  // The part of a box its content may paint in: inside its borders, beside its scroll bars.
  const innerBox = (element) => {
    const box = element.getBoundingClientRect();
    const left = box.left + element.clientLeft;
    const top = box.top + element.clientTop;
    return { left, top, right: left + element.clientWidth, bottom: top + element.clientHeight };
  };

  // An ancestor that hides its overflow on an axis clips the text there, up to the first ancestor
  // that scrolls on that axis: what a scroll box holds can be scrolled to.
  const clippedBy = (element, text) => {
    let [watchX, watchY] = [true, true];
    for (let box = element.parentElement; box && (watchX || watchY); box = box.parentElement) {
      const style = getComputedStyle(box);
      // Overflow does not apply to a run of text.
      if (style.display === 'inline') continue;
      const inner = innerBox(box);
      if (watchX && hides(style.overflowX) && !scrolls(style.overflowX)) {
        if (text.left < inner.left - 0.5 || text.right > inner.right + 0.5) return 'clipped at the side';
      }
      if (watchY && hides(style.overflowY) && !scrolls(style.overflowY)) {
        if (text.top < inner.top - 0.5 || text.bottom > inner.bottom + 0.5) return 'clipped at the top or bottom';
      }
      if (scrolls(style.overflowX)) watchX = false;
      if (scrolls(style.overflowY)) watchY = false;
    }
    return null;
  };

  const checkSelect = (select) => {
    const option = select.selectedOptions[0];
    if (!option) return;
    const style = getComputedStyle(select);
    const context = document.createElement('canvas').getContext('2d');
    context.font = `${style.fontWeight} ${style.fontSize} ${style.fontFamily}`;
    const room = select.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    if (context.measureText(option.textContent.trim()).width > room + 0.5) {
      findings.push({ text: option.textContent.trim(), fault: 'cut in its select' });
    }
  };

  // A box that hides its overflow and holds more than it shows.
  const checkOwnBox = (element, style, clamped) => {
    if (style.display === 'inline') return;
    if (hides(style.overflowX) && element.scrollWidth > element.clientWidth) {
      report(element, style.textOverflow === 'ellipsis' ? 'cut with an ellipsis' : 'cut at the side');
    }
    if (hides(style.overflowY) && element.scrollHeight > element.clientHeight) {
      report(element, clamped ? 'clamped' : 'cut at the bottom');
    }
  };

  // Lines may break after a hyphen ("CNC-" / "MILL-01"), never inside a word.
  const checkWords = (element, texts) => {
    for (const node of texts) {
      for (const piece of node.textContent.matchAll(/[^\s-]+-*/g)) {
        if (lineCount(rectsOf(node, piece.index, piece.index + piece[0].length)) > 1) {
          report(element, `word "${piece[0]}" broken over two lines`);
        }
      }
    }
  };

  // Only text editors scroll sideways; a panel that does hides what lies beyond its edge.
  const checkSidewaysScroll = (element, style) => {
    if (!scrolls(style.overflowX) || element.scrollWidth <= element.clientWidth) return;
    if (element.closest('[contenteditable], .cm-editor')) return;
    findings.push({ text: (element.textContent || '').trim().slice(0, 80), fault: 'panel scrolls sideways' });
  };

  const root = document.querySelector(rootSelector);
  if (!root) return [{ text: rootSelector, fault: 'not on the page' }];
  for (const element of root.querySelectorAll('*')) {
    if (!(element instanceof HTMLElement) || element.getClientRects().length === 0) continue;
    const style = getComputedStyle(element);
    if (style.visibility === 'hidden') continue;
    checkSidewaysScroll(element, style);
    if (element instanceof HTMLSelectElement) {
      checkSelect(element);
      continue;
    }
    const texts = [...element.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim());
    if (texts.length === 0) continue;
    const box = element.getBoundingClientRect();
    if (box.width < 1 || box.height < 1) {
      report(element, 'squeezed to nothing');
      continue;
    }
    checkWords(element, texts);
    const words = texts
      .map((node) => node.textContent)
      .join(' ')
      .trim()
      .split(/\s+/);
    if (words.length > proseWords) continue;

    const clamp = style.webkitLineClamp || style.getPropertyValue('-webkit-line-clamp');
    const clamped = Boolean(clamp) && clamp !== 'none';
    checkOwnBox(element, style, clamped);
    const rects = texts.flatMap((node) => rectsOf(node)).filter((r) => r.width > 0);
    if (rects.length === 0) continue;
    const text = {
      left: Math.min(...rects.map((r) => r.left)),
      right: Math.max(...rects.map((r) => r.right)),
      top: Math.min(...rects.map((r) => r.top)),
      bottom: Math.max(...rects.map((r) => r.bottom)),
    };
    const clipped = clippedBy(element, text);
    if (clipped) report(element, clipped);
    // Its box: the nearest one around it that is laid out as a box, not a run of text.
    let holder = element.parentElement;
    while (holder && getComputedStyle(holder).display === 'inline') holder = holder.parentElement;
    const around = holder && innerBox(holder);
    if (around && (text.left < around.left - 0.5 || text.right > around.right + 0.5)) {
      report(element, 'spills over the side of its box');
    }
    // A caption that may take two lines says so with its line clamp; a title over a card's
    // column may wrap like any heading.
    const inRow = rowLayout(style) || (element.parentElement && rowLayout(getComputedStyle(element.parentElement)));
    if (!clamped && inRow && words.length <= shortWords && lineCount(rects) > 1) report(element, 'wrapped');
  }
  return findings;
}
