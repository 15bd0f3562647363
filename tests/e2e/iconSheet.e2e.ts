// Renders the whole icon set on one sheet (test-results/icon-sheet.png, for looking at) and checks
// that every drawing stays inside its 24-unit box and draws something.
import { mkdir } from 'node:fs/promises';
import { fileURLToPath } from 'node:url';
import { createElement, type ComponentType } from 'react';
import { renderToStaticMarkup } from 'react-dom/server';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import * as icons from '../../web/shell/icons';
import type { IconProps } from '../../web/shell/icons';
import { launchChromium, type BrowserSession } from './harness';

const iconOrder = [
  'HomeIcon',
  'BarChartIcon',
  'RulerIcon',
  'LayersIcon',
  'CogIcon',
  'TerminalIcon',
  'LightningIcon',
  'WalletIcon',
  'FileCheckIcon',
  'FolderIcon',
  'MessageIcon',
  'TrendingUpIcon',
  'ArrowRightIcon',
  'ShieldIcon',
  'CrosshairIcon',
  'CheckIcon',
  'CloseIcon',
  'AlertCircleIcon',
  'InfoIcon',
  'ZapIcon',
  'EditIcon',
  'UserIcon',
  'DownloadIcon',
  'TrashIcon',
  'PlayIcon',
  'PauseIcon',
  'RotateCcwIcon',
  'LeafIcon',
  'ClockIcon',
  'UploadIcon',
  'CopyIcon',
  'BoxIcon',
  'MailIcon',
  'PaletteIcon',
  'VolumeOnIcon',
  'VolumeOffIcon',
] as const;

const iconComponents = icons as unknown as Record<string, ComponentType<IconProps>>;
const sheetPath = fileURLToPath(new URL('../../test-results/icon-sheet.png', import.meta.url));

function sheetHtml(): string {
  const cells = iconOrder
    .map((name) => {
      const icon = (className: string) => renderToStaticMarkup(createElement(iconComponents[name], { className }));
      return `<figure data-icon="${name}">${icon('large')}<div class="row">${icon('small')}${icon('tiny')}</div><figcaption>${name.replace(/Icon$/, '')}</figcaption></figure>`;
    })
    .join('');
  return `<!DOCTYPE html><html><head><style>
    body { margin: 0; padding: 16px; background: #0b1120; color: #f1f5f9; font: 11px sans-serif; }
    main { display: grid; grid-template-columns: repeat(9, 120px); gap: 12px; }
    figure { margin: 0; padding: 8px; border: 1px solid #334155; border-radius: 8px; display: flex; flex-direction: column; align-items: center; gap: 6px; }
    figure:nth-child(even) { background: #f8fafc; color: #0f172a; }
    .row { display: flex; gap: 8px; align-items: center; }
    .large { width: 64px; height: 64px; outline: 1px dashed #64748b55; }
    .small { width: 16px; height: 16px; }
    .tiny { width: 10px; height: 10px; }
  </style></head><body><main>${cells}</main></body></html>`;
}

describe('icon set', () => {
  let browser: BrowserSession;
  beforeAll(async () => {
    browser = await launchChromium();
  });
  afterAll(async () => {
    await browser?.close();
  });

  it('exports exactly the 36 icons', () => {
    expect(Object.keys(icons).sort()).toEqual([...iconOrder].sort());
  });

  it('draws every icon inside its view box and saves the sheet', async () => {
    const page = await browser.context.newPage();
    await page.setContent(sheetHtml());
    const boxes = await page.evaluate(() =>
      [...document.querySelectorAll('figure')].map((figure) => {
        const svg = figure.querySelector('svg.large') as SVGSVGElement;
        const box = svg.getBBox();
        return {
          name: figure.dataset.icon,
          viewBox: svg.getAttribute('viewBox'),
          x: box.x,
          y: box.y,
          right: box.x + box.width,
          bottom: box.y + box.height,
          area: box.width * box.height,
        };
      }),
    );
    expect(boxes).toHaveLength(36);
    for (const box of boxes) {
      expect(box.viewBox, box.name).toBe('0 0 24 24');
      // Geometry (without the 1-unit stroke half-width) stays within 1..23 so nothing is clipped.
      expect(Math.min(box.x, box.y), box.name).toBeGreaterThanOrEqual(1);
      expect(Math.max(box.right, box.bottom), box.name).toBeLessThanOrEqual(23);
      expect(box.area, box.name).toBeGreaterThan(40);
    }
    await mkdir(fileURLToPath(new URL('../../test-results/', import.meta.url)), { recursive: true });
    await page.screenshot({ path: sheetPath, fullPage: true });
  });
});
