// The hover lift and press squeeze of the page's clickable cards, chips and buttons, as CSS
// transitions: WebKit keeps a script animation (Web Animations) that has run, and the element it
// moved, for the page's lifetime, so every hover of a card would leave its view behind.
export const pressable = {
  /** 3 px up and 2 % larger under the pointer, 2 % smaller while pressed. */
  card: 'hover:-translate-y-[3px] hover:scale-[1.02] active:scale-[0.98]',
  /** 2 % larger under the pointer, 2 % smaller while pressed. */
  chip: 'hover:scale-[1.02] active:scale-[0.98]',
  /** 5 % larger under the pointer, 5 % smaller while pressed. */
  button: 'hover:scale-105 active:scale-95',
} as const;
