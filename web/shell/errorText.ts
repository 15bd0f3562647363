/**
 * The text of a caught error for a message to the user. A storage refusal is a DOMException,
 * which is not an Error everywhere, so any thrown value with a string message gives that message.
 */
export function errorText(error: unknown): string {
  const message = (error as { message?: unknown } | null)?.message;
  return typeof message === 'string' ? message : String(error);
}
