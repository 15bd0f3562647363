import { act, fireEvent, render, screen } from '@testing-library/react';
import { useRef } from 'react';
import { describe, expect, it } from 'vitest';
import { useFocusTrap } from './useFocusTrap';

function Dialog({ withField }: { withField: boolean }) {
  const field = useRef<HTMLInputElement>(null);
  const dialogRef = useFocusTrap<HTMLDivElement>(true, withField ? field : undefined);
  return (
    <div ref={dialogRef} role="dialog" tabIndex={-1}>
      <button type="button">Kapat</button>
      <input ref={field} aria-label="Ad" />
      <button type="button">Kaydet</button>
    </div>
  );
}

function Page({ open, withField = true }: { open: boolean; withField?: boolean }) {
  return (
    <>
      <button type="button">Aç</button>
      {open && <Dialog withField={withField} />}
    </>
  );
}

const button = (name: string) => screen.getByRole('button', { name });
// GTK reports Shift+Tab as the key ISO_Left_Tab, which WebKitGTK names "Unidentified".
const shiftTabs = [
  ['as browsers name it', { key: 'Tab', code: 'Tab', shiftKey: true }],
  ['as WebKitGTK names it', { key: 'Unidentified', code: 'Tab', shiftKey: true }],
] as const;

describe('focus trap', () => {
  it('opens with the focus in the given field and gives it back to the opener on close', () => {
    const { rerender } = render(<Page open={false} />);
    act(() => button('Aç').focus());
    rerender(<Page open />);
    expect(screen.getByLabelText('Ad')).toHaveFocus();
    rerender(<Page open={false} />);
    expect(button('Aç')).toHaveFocus();
  });

  it.each(shiftTabs)('wraps Shift+Tab %s from the first control to the last', (_, key) => {
    render(<Page open />);
    act(() => button('Kapat').focus());
    fireEvent.keyDown(document.activeElement!, key);
    expect(button('Kaydet')).toHaveFocus();
  });

  it.each(shiftTabs)('takes Shift+Tab %s from the dialog box itself to the last control', (_, key) => {
    render(<Page open withField={false} />);
    expect(screen.getByRole('dialog')).toHaveFocus();
    fireEvent.keyDown(document.activeElement!, key);
    expect(button('Kaydet')).toHaveFocus();
  });
});
