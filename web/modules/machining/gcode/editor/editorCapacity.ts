// How much text the editor holds. The editor draws only the lines in view, so the bound is memory:
// the text is held by the editor, as one string for the analysis and again inside the engine.
// 2M lines and 64M characters is twice the largest program the workbench is built for (1M lines,
// about 19M characters) and stays well inside the engine's memory.

export const maxProgramLines = 2_000_000;
export const maxProgramChars = 64_000_000;
export const programTooLongToast = 'Program çok büyük: editör en fazla 2 milyon satır ve 64 milyon karakter alabilir.';

/** True when a document of this many lines and characters is more than the editor holds. */
export function exceedsEditorCapacity(lines: number, chars: number): boolean {
  return lines > maxProgramLines || chars > maxProgramChars;
}
