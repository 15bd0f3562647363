import { describe, expect, it } from 'vitest';
import gcodeCases from '../../../engine/cases/gcode.json';
import { sampleProgramMultiTool, sampleProgramSingleTool } from './samplePrograms';

describe('sample programs', () => {
  it('are the texts whose figures the case table checks', () => {
    const programs = gcodeCases.cases.map((c) => c.args[0]);
    expect(programs).toContain(sampleProgramSingleTool);
    expect(programs).toContain(sampleProgramMultiTool);
    expect(sampleProgramSingleTool.split('\n')).toHaveLength(15);
    expect(sampleProgramMultiTool.split('\n')).toHaveLength(42);
  });
});
