// The one place the workbench meets its text editor library: a plain-text editor that draws only
// the lines in view, so a program of a million lines types as fast as a short one.
import { defaultKeymap, history, historyKeymap, insertNewline } from '@codemirror/commands';
import { Annotation, Compartment, EditorState, type Text } from '@codemirror/state';
import { EditorView, keymap, placeholder as placeholderText } from '@codemirror/view';
import { useEffect, useRef } from 'react';

interface Props {
  id: string;
  labelId: string;
  placeholder: string;
  /** Rows shown; the rest scrolls. */
  rows: number;
  value: Text;
  /** Every edit by the user, with the new document (no string is made: that costs 0.1 s at 1M lines). */
  onChange: (doc: Text) => void;
  /** True when the edited document would be refused; the edit is then dropped. */
  refuses: (doc: Text) => boolean;
  onRefused: () => void;
}

/** Marks the replacement of the document by a new value from outside. */
const fromValue = Annotation.define<boolean>();

// Program lines never wrap (a long line scrolls), but the placeholder of an empty editor is a
// sentence: it wraps inside the box instead of running out of it.
const wrapping = new Compartment();
const wrappingFor = (doc: Text) => (doc.length === 0 ? EditorView.lineWrapping : []);

// 0.75rem type on 1rem lines and 0.75rem padding, as the other entry fields of the view.
const lookOf = (rows: number) =>
  EditorView.theme({
    '&': { height: `calc(${rows}rem + 1.5rem)`, fontSize: '0.75rem' },
    '&.cm-focused': { outline: 'none' },
    '.cm-scroller': { fontFamily: 'inherit', lineHeight: '1rem' },
    '.cm-content': { padding: '0.75rem 0', caretColor: 'currentColor' },
    '.cm-line': { padding: '0 0.75rem' },
    '.cm-placeholder': { color: 'var(--text-secondary)' },
    '.cm-cursor': { borderLeftColor: 'currentColor' },
  });

export function MonospaceCodeEditor({ id, labelId, placeholder, rows, value, onChange, refuses, onRefused }: Props) {
  const hostRef = useRef<HTMLDivElement>(null);
  const viewRef = useRef<EditorView | null>(null);
  const shownValueRef = useRef(value);
  const callbacksRef = useRef({ onChange, refuses, onRefused });
  callbacksRef.current = { onChange, refuses, onRefused };

  useEffect(() => {
    const view = new EditorView({
      parent: hostRef.current!,
      state: EditorState.create({
        doc: shownValueRef.current,
        extensions: [
          history(),
          // Enter breaks the line without indenting it, as in a text area.
          keymap.of([{ key: 'Enter', run: insertNewline }, ...historyKeymap, ...defaultKeymap]),
          placeholderText(placeholder),
          wrapping.of(wrappingFor(shownValueRef.current)),
          EditorState.transactionExtender.of((tr) =>
            tr.docChanged && (tr.startState.doc.length === 0) !== (tr.newDoc.length === 0)
              ? { effects: wrapping.reconfigure(wrappingFor(tr.newDoc)) }
              : null,
          ),
          lookOf(rows),
          EditorView.contentAttributes.of({
            id,
            'aria-labelledby': labelId,
            spellcheck: 'false',
            autocorrect: 'off',
            autocapitalize: 'off',
          }),
          EditorState.transactionFilter.of((tr) => {
            if (!tr.docChanged || tr.annotation(fromValue) || !callbacksRef.current.refuses(tr.newDoc)) return tr;
            callbacksRef.current.onRefused();
            return [];
          }),
          EditorView.updateListener.of((update) => {
            if (!update.docChanged || update.transactions.some((tr) => tr.annotation(fromValue))) return;
            shownValueRef.current = update.state.doc;
            callbacksRef.current.onChange(update.state.doc);
          }),
        ],
      }),
    });
    viewRef.current = view;
    return () => {
      view.destroy();
      viewRef.current = null;
    };
    // The editor is made once; later values arrive through the effect below.
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, []);

  useEffect(() => {
    const view = viewRef.current;
    if (!view || value === shownValueRef.current) return;
    shownValueRef.current = value;
    view.dispatch({ changes: { from: 0, to: view.state.doc.length, insert: value }, annotations: fromValue.of(true) });
  }, [value]);

  return (
    <div
      ref={hostRef}
      className="w-full font-mono bg-bg-entry border border-border-card rounded-xl overflow-hidden text-text-primary focus-within:border-accent"
    />
  );
}
