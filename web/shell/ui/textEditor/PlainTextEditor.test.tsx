import { render } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { PlainTextEditor } from './PlainTextEditor';
import { emptyDocument } from './textDocument';

const look = { padding: '0.5rem', placeholderColor: '#888', wrapLines: false };

function mountEditor(rows: number) {
  return render(
    <PlainTextEditor
      id="box"
      labelId="box-label"
      placeholder="…"
      rows={rows}
      look={look}
      value={emptyDocument}
      onChange={() => undefined}
    />,
  );
}

const styleText = () => [...document.querySelectorAll('style')].map((style) => style.textContent).join('\n');

describe('PlainTextEditor look', () => {
  it('adds its rules to the page once however often a view mounts it', () => {
    mountEditor(4).unmount();
    const afterFirstVisit = styleText();
    for (let visit = 0; visit < 5; visit += 1) mountEditor(4).unmount();
    expect(styleText()).toBe(afterFirstVisit);
    // Another look is another theme.
    mountEditor(6).unmount();
    expect(styleText().length).toBeGreaterThan(afterFirstVisit.length);
  });
});
