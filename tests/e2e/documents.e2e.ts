// The three documents and the PNG export in a real browser, checked as files: one A4 page with
// one 1588 px JPEG and ink in the header band; a PNG at twice the size on the navy background.
import { mkdir } from 'node:fs/promises';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import type { Page } from 'playwright-core';
import { afterAll, beforeAll, describe, expect, it } from 'vitest';
import { defaultCapability, defaultCostResult, hostileText } from '../../web/documents/testing/documentFixtures';
import { openDocumentsPage, type DocumentsSession } from './documentsPage';
import { inkShare, pdfFacts, renderGray } from './pdfTools';

const outputDir = fileURLToPath(new URL('../../test-results/documents', import.meta.url));
const metadata = {
  company: 'Duvrek Talaşlı İmalat Sanayi A.Ş.',
  operator: 'Ayşe Kaya',
  machine: 'CNC-MILL-01',
  lot: 'Mil Ø30 g6',
};
const checklist = [1, 2, 3, 4, 5].map((id) => ({ id, text: `Kontrol maddesi ${id}`, done: id !== 4 }));

let session: DocumentsSession;
let page: Page;

/** Runs the call in the page and saves the file it downloads; returns the path and suggested name. */
async function downloadOf(call: () => Promise<unknown>) {
  const download = page.waitForEvent('download');
  await call();
  const file = await download;
  const path = join(outputDir, file.suggestedFilename());
  await file.saveAs(path);
  return { path, name: file.suggestedFilename() };
}

/** Runs `call`, which starts `count` downloads, and waits until all of them have arrived. */
async function downloadsOf(count: number, call: () => Promise<unknown>) {
  let arrived = 0;
  const allArrived = new Promise<void>((resolve) => {
    const onDownload = () => {
      if (++arrived < count) return;
      page.off('download', onDownload);
      resolve();
    };
    page.on('download', onDownload);
  });
  const result = await call();
  await allArrived;
  return result;
}

async function expectOneA4PageDocument(path: string) {
  const facts = await pdfFacts(path);
  expect(facts.pages).toBe(1);
  expect(facts.pageSize).toMatch(/^595\.2\d x 841\.8\d pts \(A4\)/);
  expect(facts.images).toEqual([{ width: 1588, height: expect.any(Number), encoding: 'jpeg' }]);
  // A short document still fills the A4 box: 1123 CSS px at scale 2.
  expect(facts.images[0].height).toBeGreaterThanOrEqual(2246);
  const rendering = await renderGray(path, 40);
  // The header band (firm, title, rule) sits in the top tenth of the sheet.
  expect(inkShare(rendering, 0.02, 0.1)).toBeGreaterThan(0.01);
  return facts;
}

beforeAll(async () => {
  await mkdir(outputDir, { recursive: true });
  session = await openDocumentsPage();
  page = session.page;
});

afterAll(async () => {
  await session?.close();
});

describe('PDF documents', () => {
  it('saves the SPC certificate with its chart as one A4 page', async () => {
    const bodyChildren = await page.evaluate(() => {
      const chart = document.createElement('div');
      chart.id = 'chart';
      chart.style.cssText = 'width:600px;height:240px;--bar:#10b981;';
      chart.innerHTML =
        '<svg width="600" height="240"><rect x="20" y="40" width="560" height="160" fill="var(--bar)" /></svg>';
      document.getElementById('root')!.appendChild(chart);
      return document.body.children.length;
    });
    const { path, name } = await downloadOf(() =>
      page.evaluate(
        ([capability, meta]) =>
          window.meridexDocuments.exportSpcCertificatePdf(capability, meta, document.getElementById('chart')),
        [defaultCapability, metadata] as const,
      ),
    );
    expect(name).toBe('spc_kalite_raporu_Mil Ø30 g6.pdf');
    await expectOneA4PageDocument(path);
    // The page box is gone once the call has resolved.
    expect(await page.evaluate(() => document.body.children.length)).toBe(bodyChildren);
  });

  it('saves the quotation as one A4 page', async () => {
    const { path, name } = await downloadOf(() =>
      page.evaluate(([cost, meta]) => window.meridexDocuments.exportQuotationPdf(cost, meta), [
        defaultCostResult(),
        metadata,
      ] as const),
    );
    expect(name).toBe('teklif_mektubu_Flanş Mili.pdf');
    await expectOneA4PageDocument(path);
  });

  it('keeps each figure of the green statement on one line with its unit', async () => {
    let lines: [string, number][] = [];
    await downloadOf(async () => {
      lines = await page.evaluate(
        async ([cost, meta]) => {
          let measured: [string, number][] = [];
          // The page box is laid out while it is captured; its figures are measured there.
          const watcher = new MutationObserver(() => {
            const statement = [...document.querySelectorAll<HTMLElement>('body > div div')].find((box) =>
              box.textContent?.startsWith('Yeşil İmalat'),
            );
            if (!statement || measured.length > 0) return;
            measured = [...statement.querySelectorAll('b')]
              .filter((bold) => /\d/.test(bold.textContent ?? ''))
              .map((bold) => [bold.textContent ?? '', bold.getClientRects().length]);
          });
          watcher.observe(document.body, { childList: true });
          await window.meridexDocuments.exportQuotationPdf(cost, meta);
          watcher.disconnect();
          return measured;
        },
        [{ ...defaultCostResult(), co2KgPerPart: 0.477 }, metadata] as const,
      );
    });
    expect(lines).toEqual([
      ['1.35 kWh', 1],
      ['0.477 kg CO₂e / adet', 1],
      ['23.8 kg CO₂e', 1],
    ]);
  });

  it('saves the FAI protocol as one A4 page', async () => {
    const { path, name } = await downloadOf(() =>
      page.evaluate(([head, items]) => window.meridexDocuments.exportFaiProtocolPdf(head, items), [
        metadata,
        checklist,
      ] as const),
    );
    expect(name).toBe('fai_muayene_protokolu_Mil Ø30 g6.pdf');
    await expectOneA4PageDocument(path);
  });

  it('keeps hostile values as text on one page: markup, emoji, right-to-left text, 5,000 characters', async () => {
    const long = 'Ş'.repeat(5000);
    const strange = `${hostileText} 🔧 ‏שלום עולם‏ ${long}`;
    const meta = { company: strange, operator: strange, machine: strange, lot: 'uzun' };
    // The three documents are waited for, so none of them is taken for a later test's download.
    const injected = await downloadsOf(3, () =>
      page.evaluate(
        async ([capability, cost, head]) => {
          let boldTexts: string[] = [];
          const watcher = new MutationObserver(() => {
            boldTexts = boldTexts.concat(
              [...document.querySelectorAll('body > div b')].map((bold) => bold.textContent ?? ''),
            );
          });
          watcher.observe(document.body, { childList: true, subtree: true });
          await window.meridexDocuments.exportSpcCertificatePdf({ ...capability, diagnosisNote: head.company }, head);
          await window.meridexDocuments.exportQuotationPdf({ ...cost, partName: head.company }, head);
          await window.meridexDocuments.exportFaiProtocolPdf(head, [{ id: 1, text: head.company, done: true }]);
          watcher.disconnect();
          return boldTexts.filter((text) => text === 'A&B');
        },
        [defaultCapability, defaultCostResult(), meta] as const,
      ),
    );
    expect(injected).toEqual([]);
    const { path } = await downloadOf(() =>
      page.evaluate(([head, items]) => window.meridexDocuments.exportFaiProtocolPdf(head, items), [
        meta,
        checklist,
      ] as const),
    );
    expect((await pdfFacts(path)).pages).toBe(1);
  });
});

describe('PNG export', () => {
  it('saves twice the element size, the navy colour where it is transparent and var() colours inside SVG', async () => {
    await page.evaluate(() => {
      const element = document.createElement('div');
      element.id = 'plot';
      element.style.cssText = 'width:120px;height:60px;--probe:#f59e0b;';
      element.innerHTML = '<svg width="60" height="60"><rect width="60" height="60" fill="var(--probe)" /></svg>';
      document.getElementById('root')!.appendChild(element);
    });
    const { path, name } = await downloadOf(() =>
      page.evaluate(() =>
        window.meridexDocuments.exportElementPng(document.getElementById('plot')!, 'spc_grafigi_Mil'),
      ),
    );
    expect(name).toBe('spc_grafigi_Mil.png');
    const { readFile } = await import('node:fs/promises');
    const bytes = await readFile(path);
    expect(bytes.subarray(1, 4).toString('latin1')).toBe('PNG');
    expect([bytes.readUInt32BE(16), bytes.readUInt32BE(20)]).toEqual([240, 120]);
    const colours = await page.evaluate(async (base64) => {
      const image = new Image();
      image.src = `data:image/png;base64,${base64}`;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d')!;
      context.drawImage(image, 0, 0);
      const hex = (x: number, y: number) =>
        '#' +
        [...context.getImageData(x, y, 1, 1).data.slice(0, 3)].map((v) => v.toString(16).padStart(2, '0')).join('');
      return { svg: hex(60, 60), transparent: hex(200, 60) };
    }, bytes.toString('base64'));
    expect(colours).toEqual({ svg: '#f59e0b', transparent: '#0f172a' });
  });

  it('keeps the size that an element takes from its neighbours in the page', async () => {
    const width = await page.evaluate(() => {
      const row = document.createElement('div');
      row.style.cssText = 'display:flex;width:700px;';
      row.innerHTML =
        '<aside style="width:200px;flex:none;">Kenar</aside><div id="grown" style="flex:1;height:50px;"></div>';
      document.getElementById('root')!.appendChild(row);
      return document.getElementById('grown')!.getBoundingClientRect().width;
    });
    const { path } = await downloadOf(() =>
      page.evaluate(() => window.meridexDocuments.exportElementPng(document.getElementById('grown')!, 'komsulu')),
    );
    const { readFile } = await import('node:fs/promises');
    const bytes = await readFile(path);
    expect([bytes.readUInt32BE(16), bytes.readUInt32BE(20)]).toEqual([width * 2, 100]);
  });
});
