// @vitest-environment node
import postcss from 'postcss';
import tailwindcss from 'tailwindcss';
import { describe, expect, it } from 'vitest';
import config from '../../tailwind.config';

/** The rules Tailwind generates for exactly these classes, as "selector { declarations }" lines. */
async function generate(classes: string[]): Promise<string[]> {
  // The marker class keeps Tailwind from warning about content without any utility.
  const raw = ['block', ...classes].join(' ');
  const plugin = tailwindcss({ ...config, content: [{ raw, extension: 'html' }] });
  const result = await postcss([plugin]).process('@tailwind utilities;', { from: undefined });
  const rules: string[] = [];
  result.root.walkRules((rule) => {
    const declarations: string[] = [];
    rule.walkDecls((declaration) => {
      declarations.push(`${declaration.prop}: ${declaration.value}`);
    });
    if (rule.selector !== '.block') rules.push(`${rule.selector} { ${declarations.join('; ')} }`);
  });
  return rules;
}

// Every theme-bound class with the property it sets to its token, at full strength.
const themeBound: [string, string, string][] = [
  ['bg-bg-app', 'background-color', 'bg-app'],
  ['bg-bg-sidebar', 'background-color', 'bg-sidebar'],
  ['bg-bg-card', 'background-color', 'bg-card'],
  ['bg-bg-entry', 'background-color', 'bg-entry'],
  ['bg-border-card', 'background-color', 'border-card'],
  ['bg-accent', 'background-color', 'accent'],
  ['bg-accent-cyan', 'background-color', 'accent-cyan'],
  ['bg-accent-green', 'background-color', 'accent-green'],
  ['bg-accent-red', 'background-color', 'accent-red'],
  ['bg-accent-yellow', 'background-color', 'accent-yellow'],
  ['hover:bg-accent', 'background-color', 'accent'],
  ['hover:bg-accent-hover', 'background-color', 'accent-hover'],
  ['hover:bg-bg-card', 'background-color', 'bg-card'],
  ['hover:bg-bg-entry', 'background-color', 'bg-entry'],
  ['text-text-primary', 'color', 'text-primary'],
  ['text-text-secondary', 'color', 'text-secondary'],
  ['text-accent', 'color', 'accent'],
  ['text-accent-cyan', 'color', 'accent-cyan'],
  ['text-accent-green', 'color', 'accent-green'],
  ['text-accent-red', 'color', 'accent-red'],
  ['text-accent-yellow', 'color', 'accent-yellow'],
  ['hover:text-text-primary', 'color', 'text-primary'],
  ['hover:text-accent-red', 'color', 'accent-red'],
  ['group-hover:text-accent', 'color', 'accent'],
  ['border-border-card', 'border-color', 'border-card'],
  ['border-accent', 'border-color', 'accent'],
  ['border-accent-green', 'border-color', 'accent-green'],
  ['hover:border-accent', 'border-color', 'accent'],
  ['hover:border-accent-red', 'border-color', 'accent-red'],
  ['focus:border-accent', 'border-color', 'accent'],
  ['from-accent', '--tw-gradient-from', 'accent'],
  ['ring-accent', '--tw-ring-color', 'accent'],
  ['accent-accent', 'accent-color', 'accent'],
];

describe('theme-bound utility classes', () => {
  it.each(themeBound)('%s sets %s to var(--%s) and nothing with an opacity', async (className, property, token) => {
    const rules = await generate([className]);
    expect(rules).toHaveLength(1);
    expect(rules[0]).toContain(`${property}: var(--${token})`);
    expect(rules[0]).not.toMatch(/opacity/);
  });

  it.each([
    [
      'opacity modifiers',
      ['bg-accent/50', 'text-text-primary/40', 'border-border-card/20', 'from-accent/30', 'ring-accent/50'],
    ],
    [
      'tokens in the wrong family',
      ['bg-text-primary', 'text-bg-card', 'border-text-secondary', 'border-accent-cyan', 'ring-accent-red'],
    ],
    [
      'other colour utilities',
      [
        'fill-accent',
        'stroke-accent',
        'divide-border-card',
        'shadow-accent',
        'outline-accent',
        'caret-accent',
        'placeholder-accent',
        'decoration-accent',
        'ring-offset-accent',
      ],
    ],
  ])('exist for no %s', async (_kind, classes) => {
    expect(await generate(classes)).toEqual([]);
  });

  it('keeps the fixed palette, with opacities, and the border default on the token', async () => {
    expect(await generate(['bg-emerald-500/10'])).toEqual([
      '.bg-emerald-500\\/10 { background-color: rgb(16 185 129 / 0.1) }',
    ]);
    expect(config.theme.extend.borderColor.DEFAULT).toBe('var(--border-card)');
  });
});
