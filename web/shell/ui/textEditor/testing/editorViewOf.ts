// Tests drive the editor as the library sees it, without importing the library themselves.
import { EditorView } from '@codemirror/view';

/** The editor view behind the editor's content element. */
export function editorViewOf(element: HTMLElement): EditorView {
  const view = EditorView.findFromDOM(element);
  if (!view) throw new Error('no editor view holds this element');
  return view;
}
