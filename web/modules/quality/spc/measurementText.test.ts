import { describe, expect, it } from 'vitest';
import { documentFromString } from '../../../shell/ui/textEditor/textDocument';
import { parseMeasurementDocument } from './measurementText';

// The box's text as a paste or an archive record gives it: lines break at CR, LF and CR LF.
const parseMeasurementText = (text: string) => parseMeasurementDocument(documentFromString(text));

describe('parseMeasurementDocument', () => {
  it.each([
    ['30.005\n30.008\n29.998', [30.005, 30.008, 29.998]],
    ['30.005\r\n\r\n  30.008  \r29.998\n', [30.005, 30.008, 29.998]],
    ['30.005 mm\nabc\n30.008', [30.008]],
    ['30.005,30.008', [30.005, 30.008]],
    ['30,005\n29,998', [30.005, 29.998]],
    ['30,005,1', [30, 5, 1]],
    ['1e400\n30.001\n-1e400', [30.001]],
    ['\t30.001\t\n-0\n3e1', [30.001, -0, 30]],
    ['30.001\t30.002', []],
    ['', []],
  ])('reads %j as %j', (text, expected) => {
    expect(parseMeasurementText(text)).toEqual(expected);
  });

  it('reads a paste of 100,000 lines', () => {
    const text = Array.from({ length: 100_000 }, (_, i) => (30 + (i % 40) / 1000).toFixed(3)).join('\n');
    expect(parseMeasurementText(text)).toHaveLength(100_000);
  });
});
