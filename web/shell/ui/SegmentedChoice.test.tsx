import { render, screen, within } from '@testing-library/react';
import userEvent from '@testing-library/user-event';
import { useState } from 'react';
import { describe, expect, it } from 'vitest';
import { SegmentedChoice, type SegmentedOption } from './SegmentedChoice';

const radii: readonly SegmentedOption<number>[] = [
  { value: 0.4, label: '0.4' },
  { value: 0.8, label: '0.8', title: 'Standart uç' },
  { value: 1.2, label: '1.2' },
];

function RadiusChoice({ label, hideLabel = false }: { label: string; hideLabel?: boolean }) {
  const [radius, setRadius] = useState(0.8);
  return (
    <>
      <SegmentedChoice label={label} hideLabel={hideLabel} options={radii} value={radius} onChange={setRadius} />
      <output aria-label={`${label} değeri`}>{`${typeof radius} ${radius}`}</output>
    </>
  );
}

const pressedIn = (group: HTMLElement) =>
  within(group)
    .getAllByRole('button', { pressed: true })
    .map((button) => button.textContent);

describe('SegmentedChoice', () => {
  it.each([
    ['a caption above the options', false],
    ['no visible caption', true],
  ])('names its group with %s and marks the chosen option pressed', (_, hideLabel) => {
    render(<RadiusChoice label="Uç Radyüsü" hideLabel={hideLabel} />);
    const group = screen.getByRole('group', { name: 'Uç Radyüsü' });
    expect(
      within(group)
        .getAllByRole('button')
        .map((button) => button.textContent),
    ).toEqual(['0.4', '0.8', '1.2']);
    expect(pressedIn(group)).toEqual(['0.8']);
    expect(screen.queryAllByText('Uç Radyüsü')).toHaveLength(hideLabel ? 0 : 1);
  });

  it('chooses the clicked option and hands over its value, not its text', async () => {
    const user = userEvent.setup();
    render(<RadiusChoice label="Uç Radyüsü" />);
    const group = screen.getByRole('group', { name: 'Uç Radyüsü' });
    await user.click(within(group).getByRole('button', { name: '1.2' }));
    expect(pressedIn(group)).toEqual(['1.2']);
    expect(screen.getByRole('status', { name: 'Uç Radyüsü değeri' })).toHaveTextContent('number 1.2');
  });

  it('keeps two groups on one page apart', async () => {
    const user = userEvent.setup();
    render(
      <>
        <RadiusChoice label="Ön Uç" />
        <RadiusChoice label="Arka Uç" />
      </>,
    );
    await user.click(within(screen.getByRole('group', { name: 'Arka Uç' })).getByRole('button', { name: '0.4' }));
    expect(pressedIn(screen.getByRole('group', { name: 'Ön Uç' }))).toEqual(['0.8']);
    expect(pressedIn(screen.getByRole('group', { name: 'Arka Uç' }))).toEqual(['0.4']);
  });

  it('describes an option by its title', () => {
    render(<RadiusChoice label="Uç Radyüsü" />);
    expect(screen.getByRole('button', { name: '0.8' })).toHaveAccessibleDescription('Standart uç');
  });
});
