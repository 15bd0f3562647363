import { render } from '@testing-library/react';
import { createElement, type ComponentType } from 'react';
import { describe, expect, it } from 'vitest';
import * as icons from '.';
import type { IconProps } from '.';

const iconComponents = icons as unknown as Record<string, ComponentType<IconProps>>;
const thickOutline = ['TrendingUpIcon', 'CheckIcon', 'CloseIcon'];
const solid = ['PlayIcon', 'PauseIcon'];

function drawing(name: string, className?: string): SVGSVGElement {
  return render(createElement(iconComponents[name], { className })).container.querySelector('svg')!;
}

describe('icon style', () => {
  it.each(Object.keys(iconComponents))('%s draws in the common style', (name) => {
    const svg = drawing(name);
    const size = name === 'TrendingUpIcon' ? '14' : '16';
    expect(svg).toHaveAttribute('viewBox', '0 0 24 24');
    expect([svg.getAttribute('width'), svg.getAttribute('height')]).toEqual([size, size]);
    if (solid.includes(name)) {
      expect(svg).toHaveAttribute('fill', 'currentColor');
      expect(svg).toHaveAttribute('stroke', 'none');
    } else {
      expect(svg).toHaveAttribute('fill', 'none');
      expect(svg).toHaveAttribute('stroke', 'currentColor');
      expect(svg).toHaveAttribute('stroke-width', thickOutline.includes(name) ? '2.5' : '2');
      expect(svg).toHaveAttribute('stroke-linecap', 'round');
      expect(svg).toHaveAttribute('stroke-linejoin', 'round');
    }
    expect(svg.querySelector('title, text')).toBeNull();
    expect(svg.textContent).toBe('');
  });

  it('fills the four paint dots of the palette and takes the classes it is given', () => {
    const palette = drawing('PaletteIcon', 'h-3.5 w-3.5 text-accent');
    expect(palette).toHaveAttribute('class', 'h-3.5 w-3.5 text-accent');
    expect(palette.querySelectorAll('g[fill="currentColor"] circle')).toHaveLength(4);
  });
});
