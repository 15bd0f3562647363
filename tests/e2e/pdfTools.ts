// Reads produced PDFs with poppler's command-line tools.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';

const run = promisify(execFile);

export interface PdfFacts {
  pages: number;
  pageSize: string;
  images: { width: number; height: number; encoding: string }[];
}

export async function pdfFacts(file: string): Promise<PdfFacts> {
  const info = (await run('pdfinfo', [file])).stdout;
  const list = (await run('pdfimages', ['-list', file])).stdout;
  const images = list
    .split('\n')
    .slice(2)
    .filter((line) => line.trim())
    .map((line) => {
      const columns = line.trim().split(/\s+/);
      return { width: Number(columns[3]), height: Number(columns[4]), encoding: columns[8] };
    });
  return {
    pages: Number(/^Pages:\s+(\d+)/m.exec(info)?.[1]),
    pageSize: /^Page size:\s+(.+)$/m.exec(info)?.[1].trim() ?? '',
    images,
  };
}

export interface GrayPage {
  width: number;
  height: number;
  pixels: Buffer;
}

/** The first page rendered as 8-bit gray (PGM) at the given resolution. */
export async function renderGray(file: string, dpi: number): Promise<GrayPage> {
  const { stdout } = await run('pdftoppm', ['-gray', '-r', String(dpi), '-f', '1', '-l', '1', file], {
    encoding: 'buffer',
    maxBuffer: 64 * 1024 * 1024,
  });
  const header = /^P5\s+(\d+)\s+(\d+)\s+255\s/.exec(stdout.subarray(0, 64).toString('latin1'));
  if (!header) throw new Error('pdftoppm did not write a PGM image');
  const [text, width, height] = header;
  return { width: Number(width), height: Number(height), pixels: stdout.subarray(text.length) };
}

/** Share of pixels darker than paper within a band of rows given as fractions of the height. */
export function inkShare(page: GrayPage, fromFraction: number, toFraction: number): number {
  const first = Math.floor(page.height * fromFraction);
  const last = Math.floor(page.height * toFraction);
  let ink = 0;
  for (let row = first; row < last; row += 1) {
    for (let column = 0; column < page.width; column += 1) {
      if (page.pixels[row * page.width + column] < 200) ink += 1;
    }
  }
  return ink / ((last - first) * page.width);
}
