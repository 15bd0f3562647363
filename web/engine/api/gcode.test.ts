// The G-code result as the page receives it: typed-array copies owned by JavaScript, segment
// records built on first access.
import { beforeAll, describe, expect, it } from 'vitest';
import { analyzeGcode, engineReady, motionTypeNames, toolPalette } from '../index';
import type { GcodeAnalysis, ToolpathArrays, ToolStat } from '../index';
import gcodeCases from '../cases/gcode.json';
import { recordKeys } from '../testing/recordKeys';

beforeAll(() => engineReady);

const singleToolSample = gcodeCases.cases.find((c) => c.name === 'single-tool sample program')!.args[0] as string;

function largeProgram(lines: number): string {
  const out: string[] = ['S1000 M3', 'F800'];
  for (let i = 0; out.length < lines; i++) out.push(`G01 X${(i % 400) - 200}.125 Y${(i % 300) - 150}.5`);
  return out.join('\n');
}

describe('analyzeGcode hand-over', () => {
  it('gives typed arrays that survive the next call and a memory growth', () => {
    const first = analyzeGcode(singleToolSample);
    const { toolpath } = first;
    expect(toolpath.points).toBeInstanceOf(Float64Array);
    expect(toolpath.motionTypes).toBeInstanceOf(Uint8Array);
    expect(toolpath.feedRates).toBeInstanceOf(Float64Array);
    expect(toolpath.lineNumbers).toBeInstanceOf(Int32Array);
    expect(toolpath.toolIndices).toBeInstanceOf(Uint16Array);
    const pointsBefore = Array.from(toolpath.points);

    // Large enough to grow the wasm memory, which detaches every view of the old heap.
    expect(analyzeGcode(largeProgram(300_000)).toolpath.count).toBeGreaterThan(290_000);

    expect(toolpath.points.length).toBe(6 * 8);
    expect(Array.from(toolpath.points)).toEqual(pointsBefore);
    expect(Array.from(toolpath.lineNumbers)).toEqual([6, 7, 8, 9, 10, 11, 12, 13]);
    expect(Array.from(toolpath.motionTypes, (m) => motionTypeNames[m])).toEqual([
      'G00',
      'G00',
      'G01',
      'G01',
      'G01',
      'G01',
      'G01',
      'G00',
    ]);
  });

  it('builds the segment records once, on first access, from the arrays', () => {
    const analysis = analyzeGcode('T02\nG00 X10\nT01\nG01 X20 Y5 F300\nG00 X20.00005\nG00 Z3');
    expect(Object.getOwnPropertyDescriptor(analysis, 'segments')?.get).toBeTypeOf('function');
    const segments = analysis.segments;
    expect(Array.isArray(segments)).toBe(true);
    expect(analysis.segments).toBe(segments);
    expect(segments).toEqual([
      {
        startPos: [0, 0, 0],
        endPos: [10, 0, 0],
        motionType: 'G00',
        feedRate: 0,
        lineNumber: 2,
        toolNumber: 'T02',
        color: toolPalette[0],
      },
      {
        startPos: [10, 0, 0],
        endPos: [20, 5, 0],
        motionType: 'G01',
        feedRate: 300,
        lineNumber: 4,
        toolNumber: 'T01',
        color: toolPalette[1],
      },
      // Line 5 moved too little for a segment but still moved the tool.
      {
        startPos: [20.00005, 5, 0],
        endPos: [20.00005, 5, 3],
        motionType: 'G00',
        feedRate: 300,
        lineNumber: 6,
        toolNumber: 'T01',
        color: toolPalette[1],
      },
    ]);
    expect(Object.keys(analysis)).toEqual(
      recordKeys<GcodeAnalysis>()([
        'totalLines',
        'rapidDistanceMm',
        'cutDistanceMm',
        'estimatedTimeSeconds',
        'toolsUsed',
        'toolStats',
        'minBounds',
        'maxBounds',
        'errors',
        'warnings',
        'errorFindings',
        'warningFindings',
        'segments',
        'toolpath',
      ]),
    );
  });

  it('hands over the tool statistics and the toolpath columns with their fields in record order', () => {
    const { toolStats, toolpath } = analyzeGcode(singleToolSample);
    expect(Object.keys(toolStats[0])).toEqual(
      recordKeys<ToolStat>()([
        'toolNumber',
        'cutDistanceMm',
        'rapidDistanceMm',
        'estimatedTimeSeconds',
        'segmentCount',
        'color',
      ]),
    );
    expect(Object.keys(toolpath)).toEqual(
      recordKeys<ToolpathArrays>()([
        'count',
        'points',
        'motionTypes',
        'feedRates',
        'lineNumbers',
        'toolIndices',
        'tools',
      ]),
    );
  });

  it('widens the tool indices beyond 65536 distinct tools', () => {
    const lines: string[] = [];
    for (let t = 1; t <= 70_000; t++) lines.push(`T${t}`, `G00 X${t % 2}`);
    const { toolpath, segments } = analyzeGcode(lines.join('\n'));
    expect(toolpath.toolIndices).toBeInstanceOf(Uint32Array);
    expect(toolpath.toolIndices[69_999]).toBe(69_999);
    expect(segments[69_999].toolNumber).toBe('T70000');
    expect(segments[69_999].color).toBe(toolPalette[69_999 % 7]);
  });

  it('reads any JavaScript text: lone surrogates, wide characters, long non-ASCII runs', () => {
    expect(analyzeGcode('G00 X\ud8005').segments).toEqual([]);
    expect(analyzeGcode('G00 X\u00a05\ud83d\ude00 Y2').maxBounds).toEqual([5, 2, 0]);
    const wide = `${'ş'.repeat(100_000)}\nG00 X\u30007 (çğü)`;
    const analysis = analyzeGcode(wide);
    expect(analysis.totalLines).toBe(2);
    expect(analysis.maxBounds).toEqual([7, 0, 0]);
  });
});
