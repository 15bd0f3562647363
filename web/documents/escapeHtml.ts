const characterReferences: Record<string, string> = {
  '&': '&amp;',
  '<': '&lt;',
  '>': '&gt;',
  '"': '&quot;',
  "'": '&#39;',
};

/** Writes a value as text inside document HTML: the five characters with a meaning in markup become references. */
export function escapeHtml(value: string): string {
  return value.replace(/[&<>"']/g, (character) => characterReferences[character]);
}
