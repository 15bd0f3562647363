/**
 * The engine refused its input; the message is the Turkish text to show. Any other exception of
 * an engine call is a plain Error: a fault of the program, not of what the user typed.
 */
export class EngineError extends Error {
  override name = 'EngineError';
}
