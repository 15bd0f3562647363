import { describe, expect, it } from 'vitest';
import { decodeMeasurementFile, parseMeasurementFile } from './measurementFile';

const utf8 = (text: string) => new TextEncoder().encode(text);

function utf16(text: string, littleEndian: boolean, bom: boolean): Uint8Array {
  const bytes = new Uint8Array((text.length + (bom ? 1 : 0)) * 2);
  const view = new DataView(bytes.buffer);
  const units = bom ? '\uFEFF' + text : text;
  for (let i = 0; i < units.length; i++) view.setUint16(i * 2, units.charCodeAt(i), littleEndian);
  return bytes;
}

describe('decodeMeasurementFile', () => {
  const text = 'Ölçüm;Değer\n30.005\n';

  it.each([
    ['UTF-8', utf8(text)],
    ['UTF-8 with a byte-order mark', utf8('\uFEFF' + text)],
    ['UTF-16 LE with a byte-order mark', utf16(text, true, true)],
    ['UTF-16 BE with a byte-order mark', utf16(text, false, true)],
  ])('decodes %s', (_name, bytes) => {
    expect(decodeMeasurementFile(bytes)).toBe(text);
  });

  it('leaves UTF-16 without a byte-order mark to the NUL refusal', async () => {
    const decoded = decodeMeasurementFile(utf16('30.005\n30.008\n', true, false));
    expect(await parseMeasurementFile(decoded)).toEqual([]);
  });
});

describe('parseMeasurementFile', () => {
  it.each([
    ['30.005\n30.008', ['30.0050', '30.0080']],
    ['30.005\r\n30.008\r\n', ['30.0050', '30.0080']],
    ['30.005\r30.008\r29.99', ['30.0050', '30.0080', '29.9900']],
    ['Parça;Ölçüm\n1;30.005\n2;30.008', ['1.0000', '2.0000']],
    ['Ölçüm;30.005 mm;x', ['30.0050']],
    ['30,005;30,1\n29,998', ['30.0050', '29.9980']],
    ['Ölçüm,30.005\nA,B,29.99', ['30.0050', '29.9900']],
    ['1,30.005\n2,29.998', ['1.0000', '2.0000']],
    ['30,005e0;x\n-29,5,1', ['30.0050', '-29.5000']],
    ['  30.00049  ;', ['30.0005']],
    ['1e400;30.001', ['30.0010']],
    ['abc\n\n;;\n', []],
    ['', []],
  ])('reads %j as %j', async (text, expected) => {
    expect(await parseMeasurementFile(text)).toEqual(expected);
  });

  it('refuses a text holding NUL characters anywhere, also past the first slice', async () => {
    expect(await parseMeasurementFile('30.005\0\n30.008')).toEqual([]);
    expect(await parseMeasurementFile('30.005\n'.repeat(5000) + '\0', { sliceMs: 0 })).toEqual([]);
  });
});

describe('parseMeasurementFile in slices', () => {
  it('pauses between slices and gives the values of the whole file in order', async () => {
    const lines = Array.from({ length: 2000 }, (_, i) => (i % 3 === 0 ? 'başlık' : `${i};${30 + i / 1e4}`));
    const text = lines.join('\r\n');
    let pauses = 0;
    const pause = async () => void (pauses += 1);
    const sliced = await parseMeasurementFile(text, { sliceMs: 0, pause });
    expect(pauses).toBeGreaterThan(5);
    expect(sliced).toEqual(await parseMeasurementFile(text, { sliceMs: Infinity, pause: async () => {} }));
    expect(sliced).toHaveLength(1333);
    expect(sliced.slice(0, 2)).toEqual(['1.0000', '2.0000']);
    expect(sliced.at(-1)).toBe('1999.0000');
  });
});
