import { render, screen } from '@testing-library/react';
import { describe, expect, it } from 'vitest';
import { RulerIcon } from '../icons';
import { FormPanel } from './FormPanel';

describe('FormPanel', () => {
  it('heads the panel with its title, then the body, then the footer', () => {
    const { container } = render(
      <FormPanel icon={RulerIcon} title="Geçme & Seçim" footer={<button type="button">Gönder</button>}>
        <label>
          Nominal Çap
          <input />
        </label>
      </FormPanel>,
    );
    const heading = screen.getByRole('heading', { level: 2, name: 'Geçme & Seçim' });
    const field = screen.getByRole('textbox', { name: 'Nominal Çap' });
    const footer = screen.getByRole('button', { name: 'Gönder' });
    expect(container.firstElementChild).toContainElement(footer);
    expect(heading.compareDocumentPosition(field) & Node.DOCUMENT_POSITION_FOLLOWING).toBeTruthy();
    expect(field.compareDocumentPosition(footer) & Node.DOCUMENT_POSITION_FOLLOWING).toBeTruthy();
  });
});
